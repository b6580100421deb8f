/*
 * Compiles a search pattern into RE2 objects and finds hits in UTF-8 bytes. The constructor checks
 * the bare pattern, then builds FMain and, for whole words, FAfterNonLetter. It then picks a
 * literal that every hit must hold from FilteredRE2's atoms. Find uses that literal to narrow each
 * search to one line and drops hits that end past To. FindIn runs the match and turns the groups
 * into byte offsets.
 */
#include "SearchRegex.h"

#include "StringHelpers.h"
#include "TextCodec.h"

#include <re2/filtered_re2.h>
#include <re2/re2.h>

#include <algorithm>

namespace {

// Whole words test the neighbours with case folding off, so that the two
// non-ASCII letters RE2 folds to k and s never count as letters.
const std::string kBefore = "(?-i:^|[^A-Za-z])(";
// It has no "^" branch, because it is matched anchored at the character before From.
const std::string kAfterNonLetter = "(?-i:[^A-Za-z])(";
const std::string kAfter = ")(?-i:$|[^A-Za-z])";

// never_nl keeps hits inside a line. Errors reach the caller through ErrorOf instead of being
// logged.
RE2::Options OptionsFor(bool MatchCase)
{
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingUTF8);
    options.set_case_sensitive(MatchCase);
    options.set_never_nl(true);
    options.set_log_errors(false);
    return options;
}

TRegexError ErrorOf(const re2::RE2 &Regex, const std::string &Pattern)
{
    // The first occurrence of RE2's error argument gives a byte offset, which is counted in UTF-16
    // units. An argument found after "é" at byte 2 gives position 1, and one not found gives 0.
    const size_t at = Regex.error_arg().empty() ? std::string::npos : Pattern.find(Regex.error_arg());
    const qsizetype bytes = at == std::string::npos ? 0 : qsizetype(at);
    return {QString::fromStdString(Regex.error()),
            int(TextCodec::Utf16Length(QByteArrayView(Pattern.data(), bytes)))};
}

bool LineStartsAt(std::string_view Text, qsizetype At)
{
    return At == 0 || Text[At - 1] == '\n';
}

// Steps back over continuation bytes. In "aé" (61 C3 A9) with At = 3 it returns 1, the start of
// "é". At must be above 0.
qsizetype CharStartBefore(std::string_view Text, qsizetype At)
{
    qsizetype p = At - 1;
    while (p > 0 && (uchar(Text[p]) & 0xC0) == 0x80)
        --p;
    return p;
}

// The longest text that every one of ATOMS holds, as when they are the
// alternatives of a pattern part such as "\d".
std::string CommonPart(const std::vector<std::string> &Atoms)
{
    if (Atoms.empty())
        return {};
    const std::string &shortest = *std::min_element(
        Atoms.begin(), Atoms.end(), [](const std::string &a, const std::string &b) { return a.size() < b.size(); });
    // Substrings of the shortest atom are tried longest first, never below two bytes. The atoms
    // "ab0cd" to "ab9cd" give "ab".
    for (size_t length = shortest.size(); length >= 2; --length) {
        for (size_t at = 0; at + length <= shortest.size(); ++at) {
            const std::string part = shortest.substr(at, length);
            if (std::all_of(Atoms.begin(), Atoms.end(),
                            [&](const std::string &atom) { return atom.find(part) != std::string::npos; }))
                return part;
        }
    }
    return {};
}

} // namespace

qsizetype NextSearchStart(std::string_view Text, const TByteHit &Hit)
{
    if (Hit.End > Hit.Start)
        return Hit.End;
    // Steps one byte past the empty hit, then over continuation bytes. An empty hit at 1 in "aé"
    // goes on at 3.
    qsizetype p = Hit.End + 1;
    while (p < qsizetype(Text.size()) && (uchar(Text[p]) & 0xC0) == 0x80)
        ++p;
    return p;
}

TSearchRegex::TSearchRegex(const QString &Pattern, bool MatchCase, bool WholeWords) : FWholeWords(WholeWords)
{
    const std::string pattern = Pattern.toStdString();
    const RE2::Options options = OptionsFor(MatchCase);
    // Compiling the bare pattern first makes the error and the group count refer to the user's
    // pattern, not to the wrapped one.
    const re2::RE2 alone(pattern, options);
    if (!alone.ok()) {
        FError = ErrorOf(alone, pattern);
        return;
    }
    if (pattern.empty())
        return;
    FUserGroups = alone.NumberOfCapturingGroups();
    std::string inner = pattern;
    // A pattern that ends inside \Q would quote the part after it.
    if (re2::RE2(pattern + "\\E", options).ok())
        inner += "\\E";
    // In the whole-word form, the user's pattern becomes group 1 and its own groups shift up by
    // one. FindIn undoes that shift.
    const std::string main = WholeWords ? "(?m)" + kBefore + inner + kAfter : "(?m)" + inner;
    FMain = std::make_unique<re2::RE2>(main, options);
    if (WholeWords)
        FAfterNonLetter = std::make_unique<re2::RE2>("(?m)" + kAfterNonLetter + inner + kAfter, options);
    if (!FMain->ok() || (FAfterNonLetter && !FAfterNonLetter->ok())) {
        // Only the size limit can reject the wrapped form of a valid pattern.
        FError = ErrorOf(FMain->ok() ? *FAfterNonLetter : *FMain, pattern);
        FMain.reset();
        return;
    }
    SetRequiredLiteral(pattern, MatchCase);
}

TSearchRegex::~TSearchRegex() = default;

void TSearchRegex::SetRequiredLiteral(const std::string &Pattern, bool MatchCase)
{
    re2::FilteredRE2 filter(2);
    int id = 0;
    if (filter.Add(Pattern, OptionsFor(MatchCase), &id) != re2::RE2::NoError)
        return;
    std::vector<std::string> atoms;
    filter.Compile(&atoms);
    // Folding only ASCII letters finds a text in every case RE2 matches,
    // except for k and s, which RE2 folds to letters above 127 as well.
    const bool mayFold = !MatchCase || Pattern.find("(?") != std::string::npos;
    const auto usable = [&](const std::string &text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; })
               && !(mayFold && text.find_first_of("ks") != std::string::npos);
    };
    // Whether every hit holds TEXT: without the atoms that hold it, none passes.
    const auto required = [&](const std::string &text) {
        // AllPotentials lists the patterns that could still match when only OTHERS are present. An
        // empty list means that a text lacking TEXT can never be a hit.
        std::vector<int> others, passing;
        for (size_t j = 0; j < atoms.size(); ++j) {
            if (atoms[j].find(text) == std::string::npos)
                others.push_back(int(j));
        }
        filter.AllPotentials(others, &passing);
        return passing.empty();
    };
    std::string best;
    for (const std::string &atom : atoms) {
        if (atom.size() > best.size() && usable(atom) && required(atom))
            best = atom;
    }
    if (best.empty()) {
        const std::string common = CommonPart(atoms);
        if (usable(common) && required(common))
            best = common;
    }
    if (!best.empty())
        FLiteral.emplace(QByteArrayView(best.data(), qsizetype(best.size())), true);
}

bool TSearchRegex::Find(std::string_view Text, qsizetype From, qsizetype To, TByteGroups &Hit, bool WithGroups) const
{
    if (!FMain)
        return false;
    const qsizetype size = qsizetype(Text.size());
    const uchar *data = reinterpret_cast<const uchar *>(Text.data());
    while (From <= To) {
        qsizetype endPos = size;
        if (FLiteral) {
            // Every hit holds the literal: only the lines with it are searched,
            // from their start, so that a hit before the literal is found too.
            const uchar *found = FLiteral->Find(data + From, data + size);
            // A hit holding the literal at or after To would end past To.
            if (!found || found - data >= To)
                return false;
            const qsizetype at = found - data;
            endPos = at;
            // The line holding the literal is searched from its start, but not before From.
            while (endPos < size && Text[endPos] != '\n')
                ++endPos;
            qsizetype lineStart = at;
            while (lineStart > From && Text[lineStart - 1] != '\n')
                --lineStart;
            From = lineStart;
        }
        if (FindIn(Text, From, endPos, Hit, WithGroups)) {
            const TByteHit &hit = Hit.Group[0];
            if (hit.Start > To)
                return false;
            if (hit.End <= To)
                return true;
            // A hit reaching past To is dropped. The search resumes one character after its start,
            // where a shorter hit may fit.
            From = NextSearchStart(Text, {hit.Start, hit.Start});
        } else if (FLiteral && endPos < size) {
            From = endPos + 1;
        } else {
            return false;
        }
    }
    return false;
}

bool TSearchRegex::FindIn(std::string_view Text, qsizetype From, qsizetype EndPos, TByteGroups &Hit,
                          bool WithGroups) const
{
    // Group 0 includes the neighbouring characters, so the user's hit is group 1. n is at most 11,
    // the size of groups.
    const int offset = FWholeWords ? 1 : 0;
    const int n = 1 + offset + (WithGroups ? std::min(FUserGroups, 9) : 0);
    re2::StringPiece groups[11];
    const re2::StringPiece text(Text.data(), Text.size());
    bool found = false;
    // A match that starts at From cannot consume the non-letter before it. FAfterNonLetter
    // therefore tries a match anchored at that character's start. At a line start, the "^" of
    // kBefore already covers this case.
    if (FWholeWords && !LineStartsAt(Text, From)) {
        const qsizetype before = CharStartBefore(Text, From);
        found = !IsAsciiLetter(uchar(Text[before]))
                && FAfterNonLetter->Match(text, size_t(before), size_t(EndPos), re2::RE2::ANCHOR_START, groups, n);
    }
    if (!found && !FMain->Match(text, size_t(From), size_t(EndPos), re2::RE2::UNANCHORED, groups, n))
        return false;
    Hit.Count = n - offset;
    for (int k = 0; k < Hit.Count; ++k) {
        const re2::StringPiece &group = groups[offset + k];
        // A group that took no part has no data and becomes {-1, -1}.
        Hit.Group[k] = group.data() ? TByteHit{group.data() - Text.data(), group.data() - Text.data() + qsizetype(group.size())}
                                    : TByteHit{-1, -1};
    }
    return true;
}
