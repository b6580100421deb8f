#include "PasScanner.h"

#include "KeywordCandidate.h"

namespace {

constexpr int StringKind = 2;

struct TConstruct {
    QStringView Opener;
    QStringView Closer;
    int Kind;
};

// Kinds 0 and 1 are the comments that may span lines; index = kind.
constexpr TConstruct Constructs[] = {
    {u"{", u"}", BraceComment},
    {u"(*", u"*)", ParenStarComment},
    {u"'", u"'", StringKind},
};

const TConstruct *OpenerAt(QStringView line, qsizetype pos)
{
    switch (line[pos].unicode()) {
    case u'{':
        return &Constructs[0];
    case u'(':
        return pos + 1 < line.size() && line[pos + 1] == u'*' ? &Constructs[1] : nullptr;
    case u'\'':
        return &Constructs[2];
    default:
        return nullptr;
    }
}

bool LineCommentAt(QStringView line, qsizetype pos)
{
    return line[pos] == u'/' && pos + 1 < line.size() && line[pos + 1] == u'/';
}

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Characters of a line as code points, whether stored as Latin-1 bytes or UTF-16.
inline char16_t CodeAt(const char *p, qsizetype i)
{
    return char16_t(uchar(p[i]));
}

inline char16_t CodeAt(const char16_t *p, qsizetype i)
{
    return p[i];
}

// The first position at or after FROM where CLOSER ("}", "*)" or "'") occurs, or -1.
template <typename Ch>
qsizetype FindCloser(const Ch *p, qsizetype n, qsizetype from, QStringView closer)
{
    const char16_t first = closer[0].unicode();
    const bool pair = closer.size() == 2;
    const char16_t second = pair ? closer[1].unicode() : 0;
    for (qsizetype i = from; i < n; ++i) {
        if (CodeAt(p, i) == first && (!pair || (i + 1 < n && CodeAt(p, i + 1) == second)))
            return i;
    }
    return -1;
}

// How a line that starts in the state of WORD leaves the comment it inherits:
// End is the first position after the comment's closer; OpenKind is the kind
// still open at the end of the line when no closer occurs, else -1.
struct TContinuation {
    qsizetype End = 0;
    int OpenKind = -1;
};

template <typename Ch>
TContinuation Continue(const Ch *p, qsizetype n, qint32 word)
{
    if (!StartsInside(word))
        return {};
    int firstOpen = -1;
    for (int kind : {BraceComment, ParenStarComment}) {
        if (!HasKind(word, kind))
            continue;
        const qsizetype q = FindCloser(p, n, 0, Constructs[kind].Closer);
        if (q >= 0)
            return {q + Constructs[kind].Closer.size(), -1};
        if (firstOpen < 0)
            firstOpen = kind;
    }
    return firstOpen < 0 ? TContinuation{} : TContinuation{n, firstOpen};
}

template <typename Ch>
TLineEnd EndState(const Ch *p, qsizetype n, qint32 word)
{
    const TContinuation cont = Continue(p, n, word);
    if (cont.OpenKind >= 0)
        return {true, cont.OpenKind};
    for (qsizetype pos = cont.End; pos < n; ++pos) {
        const char16_t u = CodeAt(p, pos);
        const TConstruct *c = nullptr;
        if (u == u'{')
            c = &Constructs[0];
        else if (u == u'\'')
            c = &Constructs[2];
        else if (u == u'(' && pos + 1 < n && CodeAt(p, pos + 1) == u'*')
            c = &Constructs[1];
        else if (u == u'/' && pos + 1 < n && CodeAt(p, pos + 1) == u'/')
            return {};
        if (!c)
            continue;
        const qsizetype q = FindCloser(p, n, pos + c->Opener.size(), c->Closer);
        if (q < 0)
            return c->Kind == StringKind ? TLineEnd{} : TLineEnd{true, c->Kind};
        pos = q + c->Closer.size() - 1;
    }
    return {};
}

} // namespace

TPasScanner::TPasScanner(const FormatHash::TFormatHashList &keywords, const TPasTokenStyles &styles,
                         TColor textColor)
    : FKeywords(keywords), FValue(styles.Value), FComment(styles.Comment), FText{textColor, styles.Text.Style},
      FKey(styles.Key)
{
}

void TPasScanner::Scan(QStringView line, qint32 word, TTokenSink &sink) const
{
    const TContinuation cont = Continue(line.utf16(), line.size(), word);
    if (cont.OpenKind >= 0) {
        if (!line.isEmpty())
            sink.Token(FComment, line);
        return;
    }
    if (cont.End > 0)
        sink.Token(FComment, line.left(cont.End));
    const qsizetype n = line.size();
    qsizetype pos = cont.End;
    qsizetype run = -1; // start of the open letter run or other run
    bool letters = false;
    auto flush = [&] {
        if (run >= 0)
            EmitRun(line, run, pos, letters, sink);
        run = -1;
    };
    while (pos < n) {
        if (const TConstruct *c = OpenerAt(line, pos)) {
            flush();
            const qsizetype q = line.indexOf(c->Closer, pos + c->Opener.size());
            const qsizetype end = q < 0 ? n : q + c->Closer.size();
            sink.Token(c->Kind == StringKind ? FValue : FComment, line.mid(pos, end - pos));
            pos = end;
            continue;
        }
        if (LineCommentAt(line, pos)) {
            flush();
            sink.Token(FComment, line.mid(pos));
            return;
        }
        const bool letter = IsAsciiLetter(line[pos]);
        if (run >= 0 && letter != letters)
            flush();
        if (run < 0) {
            run = pos;
            letters = letter;
        }
        ++pos;
    }
    flush();
}

void TPasScanner::EmitRun(QStringView line, qsizetype start, qsizetype end, bool letters, TTokenSink &sink) const
{
    const bool key = letters && IsKeyword(line, start, end);
    sink.Token(key ? FKey : FText, line.mid(start, end - start));
}

bool TPasScanner::IsKeyword(QStringView line, qsizetype start, qsizetype end) const
{
    return IsKeywordCandidate(line, start, end) && FKeywords.ContainsUpper(line.mid(start, end - start));
}

TLineEnd TPasScanner::LineEndState(QStringView text, qint32 word)
{
    return EndState(text.utf16(), text.size(), word);
}

TLineEnd TPasScanner::LineEndState(QLatin1String text, qint32 word)
{
    return EndState(text.data(), text.size(), word);
}
