/*
 * Reads and writes a page's file through its TEditList. ReadPageFile loads a form file as form
 * text when that works, and otherwise loads plain text. WritePageFile saves the lines. When the
 * save fails at a line, it asks once whether to continue in UTF-8 with lone surrogates replaced,
 * then saves a second time.
 */
#include "PageFile.h"

#include "EditDocument.h"
#include "FileKinds.h"
#include "FormFile.h"

#include <vector>

namespace {

// Each UTF-16 surrogate of LINES that is not half of a pair, as a range of
// one character to become U+FFFD, in text order.
std::vector<TRangeReplacement> LoneSurrogates(const TEditList &lines)
{
    std::vector<TRangeReplacement> ranges;
    lines.ForEachLine([&ranges](int y, const TLineView &line) {
        // E.g. for a line holding D800 0041 DC00, D800 has no low partner and DC00 has no high
        // one, so both columns 0 and 2 become ranges.
        for (qsizetype x = 0; line.Wide && x < line.Size; ++x) {
            const char16_t c = line.Wide[x];
            if (QChar::isHighSurrogate(c) && x + 1 < line.Size && QChar::isLowSurrogate(line.Wide[x + 1]))
                ++x;
            else if (QChar::isSurrogate(c))
                ranges.push_back({TPoint{int(x), y}, TPoint{int(x) + 1, y}, QString(QChar(QChar::ReplacementCharacter))});
        }
    });
    return ranges;
}

} // namespace

bool ReadPageFile(TEditList &lines, const QString &path, TFileError &error)
{
    if (IsFormFile(path)) {
        const TFormLoad form = LoadFormFile(path);
        if (form.status == TFormLoadStatus::Failed) {
            error = form.error;
            return false;
        }
        // A form file whose load is neither Failed nor Loaded falls through and is read as plain
        // text.
        if (form.status == TFormLoadStatus::Loaded) {
            lines.SetText(form.text);
            return true;
        }
    }
    if (!lines.LoadFromFile(path)) {
        error = lines.Error();
        return false;
    }
    return true;
}

TPageWrite WritePageFile(TEditDocument &document, const QString &path,
                         const std::function<bool(const TEncodingQuestion &question)> &ask)
{
    TPageWrite write;
    TEditList &lines = document.Lines();
    write.Written = lines.SaveToFile(path);
    if (write.Written)
        return write;
    // An ErrorLine of 0 or less means the failure is not about encoding, so there is nothing to
    // ask and the error is returned.
    if (lines.ErrorLine() <= 0) {
        write.Error = lines.Error();
        return write;
    }
    // UTF-8 stores every character but a lone surrogate; a file already in
    // UTF-8 (UTF-16 stores everything) failed on one of those.
    const bool toUtf8 = lines.Format().Encoding != TTextEncoding::Utf8;
    if (!ask({toUtf8, lines.ErrorLine()}))
        return write;
    if (toUtf8) {
        TTextFileFormat format = lines.Format();
        format.Encoding = TTextEncoding::Utf8;
        lines.SetFormat(format);
    }
    // Surrogates are looked for in both answers, since even UTF-8 cannot store them. The
    // replacements go through the document rather than the lines, and an empty list changes
    // nothing.
    const std::vector<TRangeReplacement> replaced = LoneSurrogates(lines);
    if (!replaced.empty())
        document.ReplaceRanges(replaced);
    write.Written = lines.SaveToFile(path);
    if (!write.Written) {
        write.Error = lines.Error();
        return write;
    }
    write.Replaced = qsizetype(replaced.size());
    // Range lines count from 0 and the ranges are in text order, so the front range plus one gives
    // the first replaced line counted from 1.
    write.FirstReplacedLine = replaced.empty() ? 0 : replaced.front().A.Y + 1;
    return write;
}
