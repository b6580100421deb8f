/*
 * Turns a UTF-16 text into one UTF-8 string with a "\n" between lines, so that the regex runs on
 * bytes while the callers work in UTF-16 positions. The constructor records each line's UTF-16
 * start and length, its UTF-8 start and whether it is pure ASCII. LineOf, ByteOf and PositionOf
 * map between the two measures by binary search over the lines, and use plain arithmetic on ASCII
 * lines. The forward, backward and range searches all convert their bounds to bytes, run
 * TSearchRegex, and turn the group offsets back into positions.
 */
#include "RegexText.h"

#include "TextCodec.h"

#include <algorithm>

namespace {

bool IsHighSurrogate(char16_t C)
{
    return C >= 0xD800 && C <= 0xDBFF;
}

bool IsLowSurrogate(char16_t C)
{
    return C >= 0xDC00 && C <= 0xDFFF;
}

} // namespace

// For "ab\r\ncd" the lines are {Start16 0, length 2, Start8 0} and {Start16 4, length 2, Start8
// 3}, and FUtf8 is "ab\ncd". With MoreBefore a leading "\n" shifts every Start8 by 1.
TRegexText::TRegexText(QStringView Text, const TSearchRegex &Regex, bool MoreBefore, bool MoreAfter)
    : FText(Text), FRegex(Regex)
{
    FUtf8.reserve(size_t(Text.size()) + 2);
    if (MoreBefore)
        FUtf8 += '\n';
    const char16_t *const begin = reinterpret_cast<const char16_t *>(Text.data());
    const char16_t *const end = begin + Text.size();
    for (const char16_t *p = begin; p < end;) {
        const char16_t *q = p;
        char16_t bits = 0;
        // OR-ing every unit of the line leaves bits below 0x80 only if each unit is ASCII. Such
        // lines are then copied unit by unit without any encoding.
        while (q < end && *q != u'\r' && *q != u'\n')
            bits |= *q++;
        // A separator goes before every line except the first, so there is no separator after the
        // last line.
        if (!FLines.empty())
            FUtf8 += '\n';
        const TLine line{p - begin, q - p, qsizetype(FUtf8.size()), bits < 0x80};
        FLines.push_back(line);
        if (line.Ascii) {
            const size_t at = FUtf8.size();
            FUtf8.resize(at + size_t(q - p));
            std::copy(p, q, FUtf8.data() + at);
        } else {
            TextCodec::AppendUtf8Text(QStringView(p, q - p), FUtf8);
        }
        // CR LF is skipped as one break. A break at the very end moves p to the end, so no empty
        // line follows it.
        p = q + (q < end && *q == u'\r' && q + 1 < end && q[1] == u'\n' ? 2 : 1);
    }
    // FEnd8 is taken before the trailing "\n" is added for MoreAfter, so searches never reach that
    // byte.
    FEnd8 = qsizetype(FUtf8.size());
    if (MoreAfter)
        FUtf8 += '\n';
}

int TRegexText::LineOf(qsizetype P) const
{
    const auto after = std::upper_bound(FLines.begin(), FLines.end(), P,
                                        [](qsizetype p, const TLine &line) { return p < line.Start16; });
    return std::max(0, int(after - FLines.begin()) - 1);
}

int TRegexText::LineOfByte(qsizetype Byte) const
{
    const auto after = std::upper_bound(FLines.begin(), FLines.end(), Byte,
                                        [](qsizetype b, const TLine &line) { return b < line.Start8; });
    return std::max(0, int(after - FLines.begin()) - 1);
}

QStringView TRegexText::LineText(int Line) const
{
    return FText.sliced(FLines[Line].Start16, FLines[Line].Length16);
}

qsizetype TRegexText::ByteOf(qsizetype P) const
{
    // With no lines, every position maps to FEnd8.
    if (FLines.empty())
        return FEnd8;
    const int index = LineOf(P);
    const TLine &line = FLines[index];
    const qsizetype offset = P - line.Start16;
    // An offset past the line's text lies in a CR LF's second unit and moves to the next line's
    // start. An offset equal to the length maps to the "\n" separator.
    if (offset > line.Length16)
        return index + 1 < LineCount() ? FLines[index + 1].Start8 : FEnd8;
    if (line.Ascii)
        return line.Start8 + offset;
    const QStringView text = LineText(index);
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        const char16_t c = text[i].unicode();
        // A valid pair takes 4 bytes and both units are skipped. An offset that falls between the
        // two units therefore lands after the pair. A lone surrogate counts 3 bytes, the size of
        // U+FFFD.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
    }
    return line.Start8 + bytes;
}

qsizetype TRegexText::PositionOf(qsizetype Byte) const
{
    if (FLines.empty())
        return 0;
    const TLine &line = FLines[LineOfByte(Byte)];
    const qsizetype offset = Byte - line.Start8;
    if (line.Ascii)
        return line.Start16 + offset;
    return line.Start16 + TextCodec::Utf16Length(QByteArrayView(FUtf8.data() + line.Start8, offset));
}

bool TRegexText::NeedsGroups(const QString *Template)
{
    if (!Template)
        return false;
    // The ++i skips the escaped character, so "\\1" is a literal backslash followed by 1 and does
    // not make this true. Only "\1" to "\9" return true.
    for (qsizetype i = 0; i + 1 < Template->size(); ++i) {
        if (Template->at(i) == u'\\') {
            const char16_t next = Template->at(++i).unicode();
            if (next >= u'1' && next <= u'9')
                return true;
        }
    }
    return false;
}

QString TRegexText::Expand(const QString &Template, const TByteGroups &Groups) const
{
    QString out;
    for (qsizetype i = 0; i < Template.size(); ++i) {
        const QChar c = Template.at(i);
        // A lone backslash at the end of the template is copied as it is.
        if (c != u'\\' || i + 1 == Template.size()) {
            out += c;
            continue;
        }
        const char16_t next = Template.at(++i).unicode();
        if (next >= u'0' && next <= u'9') {
            const int k = next - u'0';
            // A group number of at least Count, or a group that did not take part (Start < 0),
            // adds nothing.
            if (k < Groups.Count && Groups.Group[k].Start >= 0) {
                const qsizetype from = PositionOf(Groups.Group[k].Start);
                out += FText.sliced(from, PositionOf(Groups.Group[k].End) - from);
            }
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'\\') {
            out += u'\\';
        } else {
            out += c;
            out += QChar(next);
        }
    }
    return out;
}

TTextHit TRegexText::HitOf(const TByteGroups &Groups, const QString *Template) const
{
    const qsizetype start = PositionOf(Groups.Group[0].Start);
    return {start, PositionOf(Groups.Group[0].End) - start, Template ? Expand(*Template, Groups) : QString()};
}

std::optional<TTextHit> TRegexText::FindForward(qsizetype From) const
{
    TByteGroups groups;
    // With no lines the regex is never run. Otherwise FROM is mapped to a byte and the search is
    // capped at FEnd8.
    if (FLines.empty() || !FRegex.Find(FUtf8, ByteOf(From), FEnd8, groups))
        return std::nullopt;
    return HitOf(groups, nullptr);
}

std::optional<TTextHit> TRegexText::FindBackward(qsizetype Before) const
{
    if (FLines.empty())
        return std::nullopt;
    for (int index = LineOf(Before); index >= 0; --index) {
        // Each line is searched on its own, up to but excluding its "\n" separator, so a hit found
        // here never crosses a line.
        const qsizetype lineEnd = index + 1 < LineCount() ? FLines[index + 1].Start8 - 1 : FEnd8;
        std::optional<TTextHit> last;
        FRegex.ForEachHit(FUtf8, FLines[index].Start8, lineEnd, [&](const TByteGroups &groups) {
            const TTextHit hit = HitOf(groups, nullptr);
            // For hits that start at or after BEFORE the callback returns false. A hit that starts
            // before BEFORE but runs past it is not kept.
            if (hit.Start >= Before)
                return false;
            if (hit.Start + hit.Length <= Before)
                last = hit;
            return true;
        });
        // The first line, going backward, that has a qualifying hit gives its last one; earlier
        // lines are not searched.
        if (last)
            return last;
    }
    return std::nullopt;
}

std::vector<TTextHit> TRegexText::Hits(qsizetype From, qsizetype To, const QString *Template) const
{
    std::vector<TTextHit> hits;
    if (FLines.empty())
        return hits;
    const qsizetype from = ByteOf(From);
    qsizetype to = std::min(ByteOf(To), FEnd8);
    // A range that ends where a line starts ends with the line before it.
    const int last = LineOf(To);
    if (To > From && last > 0 && FLines[last].Start16 == To)
        to = FLines[last].Start8 - 1;
    FRegex.ForEachHit(
        FUtf8, from, to,
        [&](const TByteGroups &groups) {
            hits.push_back(HitOf(groups, Template));
            return true;
        },
        NeedsGroups(Template));
    return hits;
}
