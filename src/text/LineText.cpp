/*
 * Splits text into views of the lines between its breaks, counting a CR LF, a lone CR and a lone
 * LF each as one break. When a lone break is found, the text is rebuilt with CR LF throughout and
 * split again, so that the views point into the new text.
 */
#include "LineText.h"

namespace {

// Calls Piece(from, to) for the text between the breaks of S, in order, and
// returns whether every break was a CR LF.
template <typename F>
bool ForEachPiece(QStringView S, F &&Piece)
{
    bool crLfOnly = true;
    const QChar *start = S.begin();
    const QChar *end = S.end();
    for (const QChar *p = start; p < end; ++p) {
        // LF and CR are 10 and 13, so a unit above CR cannot start a break.
        if (p->unicode() > u'\r') // most characters: one test
            continue;
        if (*p == u'\r' && p + 1 < end && p[1] == u'\n') {
            Piece(start, p);
            // Skips the LF as well, so a CR LF ends just one piece.
            start = ++p + 1;
        } else if (*p == u'\r' || *p == u'\n') {
            crLfOnly = false;
            Piece(start, p);
            start = p + 1;
        }
    }
    Piece(start, end);
    return crLfOnly;
}

} // namespace

TLineText::TLineText(const QString &S)
    : FText(S)
{
    FPieces.clear();
    const auto keep = [this](const QChar *From, const QChar *To) { FPieces.emplace_back(From, To); };
    if (ForEachPiece(FText, keep))
        return;
    QString text;
    // This leaves room for each break to grow by one unit.
    text.reserve(S.size() + qsizetype(FPieces.size()));
    for (const QStringView piece : FPieces) {
        text.append(piece);
        text.append(u"\r\n");
    }
    text.chop(2);
    FText = std::move(text);
    FPieces.clear();
    ForEachPiece(FText, keep);
}

QString NormalizeLineBreaks(const QString &S)
{
    return TLineText(S).Text();
}

bool SameLines(QStringView A, QStringView B)
{
    std::vector<QStringView> a, b;
    ForEachPiece(A, [&a](const QChar *From, const QChar *To) { a.emplace_back(From, To); });
    ForEachPiece(B, [&b](const QChar *From, const QChar *To) { b.emplace_back(From, To); });
    return a == b;
}
