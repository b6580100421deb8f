/*
 * Scans one line of a language built from delimited comments and strings in two ways that must
 * agree. Scan hands styled tokens to a sink, and LineEndState works out only which comment is
 * still open at the end of the line. Both first finish the comment inherited from the previous
 * line through Continue. They then walk on, jumping over each construct to its closer and stopping
 * at the line comment. A set of start characters lets the end-state pass skip most positions
 * without trying every opener.
 */
#include "ConstructScanner.h"

#include "AsciiSet.h"
#include "CharRun.h"
#include "KeywordCandidate.h"
#include "LineChars.h"
#include "StringHelpers.h"

namespace {

// Constructs are tried before it at each position, so an opener that also starts with '/' wins
// wherever it occurs.
constexpr std::u16string_view LineComment = u"//";
// Only kinds below this are looked for in the inherited bits, and only they may be reported open
// at the end of a line.
constexpr int CarriedKinds = 2;

// The characters that may start an opener or the line comment (and, for a
// scan into tokens, the bracket characters).
TAsciiSet StartChars(const TConstructSyntax &syntax, bool brackets)
{
    // Brackets are added only for Scan, where they must end runs; the end-state pass needs only
    // the openers.
    TAsciiSet starts(brackets ? syntax.Brackets : std::u16string_view());
    starts.Add(LineComment.front());
    for (const TConstruct &c : syntax.Constructs)
        starts.Add(c.Opener.front());
    return starts;
}

// The kind whose opener starts at POS, or -1.
template <typename Ch>
int OpenerAt(const TConstructSyntax &syntax, const Ch *p, qsizetype n, qsizetype pos)
{
    const char16_t u = CodeAt(p, pos);
    // The first matching kind in array order wins, so an opener that is a prefix of a later kind's
    // opener hides that kind.
    for (qsizetype kind = 0; kind < qsizetype(syntax.Constructs.size()); ++kind) {
        const std::u16string_view opener = syntax.Constructs[kind].Opener;
        if (opener.front() == u && OccursAt(p, n, pos, opener))
            return int(kind);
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
TContinuation Continue(const TConstructSyntax &syntax, const Ch *p, qsizetype n, qint32 bits)
{
    // No inherited state gives End 0 and nothing open: the scan starts at column 0.
    if (!StartsInside(bits))
        return {};
    int firstOpen = -1;
    // When both carried kinds are flagged, the first whose closer occurs anywhere on the line ends
    // the comment. For example, a closer "*)" found at 2 gives End 4.
    for (int kind = 0; kind < CarriedKinds; ++kind) {
        if (!HasKind(bits, kind))
            continue;
        const std::u16string_view closer = syntax.Constructs[kind].Closer;
        const qsizetype q = FindText(p, n, 0, closer);
        if (q >= 0)
            return {q + qsizetype(closer.size()), -1};
        if (firstOpen < 0)
            firstOpen = kind;
    }
    // Inside, yet with no carried kind flagged, the line is scanned as if it started fresh.
    return firstOpen < 0 ? TContinuation{} : TContinuation{n, firstOpen};
}

template <typename Ch>
TLineEnd EndState(const TConstructSyntax &syntax, const Ch *p, qsizetype n, qint32 bits)
{
    const TContinuation cont = Continue(syntax, p, n, bits);
    // The line lies wholly inside the inherited comment, which stays open.
    if (cont.OpenKind >= 0)
        return {true, cont.OpenKind};
    const TAsciiSet starts = StartChars(syntax, false);
    for (qsizetype pos = cont.End; pos < n; ++pos) {
        if (!starts.Has(CodeAt(p, pos)))
            continue;
        const int kind = OpenerAt(syntax, p, n, pos);
        if (kind < 0) {
            // A start character that opens no construct either starts the line comment, which
            // leaves nothing open, or is ordinary text.
            if (OccursAt(p, n, pos, LineComment))
                return {};
            continue;
        }
        const TConstruct &c = syntax.Constructs[kind];
        const qsizetype q = FindText(p, n, pos + qsizetype(c.Opener.size()), c.Closer);
        // An unclosed construct swallows the rest of the line. Only a comment of a carried kind
        // stays open past it; an unclosed string or other kind leaves nothing open.
        if (q < 0)
            return c.Comment && kind < CarriedKinds ? TLineEnd{true, kind} : TLineEnd{};
        // The minus one lets the loop's ++pos land just after the closer: a closer "}" found at 8
        // leaves pos 8, and the scan resumes at 9.
        pos = q + qsizetype(c.Closer.size()) - 1;
    }
    return {};
}

} // namespace

TConstructScanner::TConstructScanner(const TConstructSyntax &syntax, const TConstructStyles &styles,
                                     TKeywordStyle keyword)
    : FSyntax(syntax), FStyles(styles), FKeyword(std::move(keyword))
{
}

void TConstructScanner::Scan(QStringView line, qint32 bits, TTokenSink &sink) const
{
    const char16_t *p = line.utf16();
    const qsizetype n = line.size();
    const TContinuation cont = Continue(FSyntax, p, n, bits);
    // The whole line is inside the inherited comment, so it becomes one comment token; an empty
    // line emits nothing.
    if (cont.OpenKind >= 0) {
        if (n > 0)
            sink.Token(FStyles.Comment, line);
        return;
    }
    // The inherited comment's tail, closer included, is one comment token.
    if (cont.End > 0)
        sink.Token(FStyles.Comment, line.left(cont.End));
    const TAsciiSet starts = StartChars(FSyntax, true);
    qsizetype pos = cont.End;
    TCharRun run; // the open letter run or other run
    // Closes the open run at the current pos, so it must run before pos moves past a construct,
    // comment or bracket.
    auto flush = [&] {
        if (run.Start >= 0)
            EmitRun(line, run.Start, pos, run.Word, sink);
        run.Start = -1;
    };
    // A full sink stops the scan early; the open run is still flushed after the loop.
    while (pos < n && !sink.Full()) {
        if (const int kind = OpenerAt(FSyntax, p, n, pos); kind >= 0) {
            flush();
            const TConstruct &c = FSyntax.Constructs[kind];
            const qsizetype q = FindText(p, n, pos + qsizetype(c.Opener.size()), c.Closer);
            // An unclosed construct runs to the end of the line, whether it is a comment or a
            // string.
            const qsizetype end = q < 0 ? n : q + qsizetype(c.Closer.size());
            sink.Token(c.Comment ? FStyles.Comment : FStyles.String, line.mid(pos, end - pos));
            pos = end;
            continue;
        }
        if (OccursAt(p, n, pos, LineComment)) {
            flush();
            sink.Token(FStyles.Comment, line.mid(pos));
            return;
        }
        // Checked after the openers, so a bracket character that begins an opener occurring here
        // goes to the construct.
        if (FSyntax.Brackets.find(p[pos]) != std::u16string_view::npos) {
            flush();
            sink.Token(FStyles.Bracket, line.mid(pos, 1));
            ++pos;
            continue;
        }
        // Using the start characters as enders stops a run before anything that may open a
        // construct, a comment or a bracket, so the loop checks there again.
        pos = ExtendRun(run, p, n, pos, starts, IsAsciiLetter, flush);
    }
    flush();
}

void TConstructScanner::EmitRun(QStringView line, qsizetype start, qsizetype end, bool letters,
                                TTokenSink &sink) const
{
    const QStringView text = line.mid(start, end - start);
    // Only letter runs that pass IsKeywordCandidate are looked up; a lookup that gives nothing
    // leaves the run as plain text.
    if (letters && IsKeywordCandidate(line, start, end)) {
        if (const std::optional<TTokenStyle> key = FKeyword(text))
            return sink.Token(*key, text);
    }
    sink.Token(FStyles.Text, text);
}

TLineEnd TConstructScanner::LineEndState(const TConstructSyntax &syntax, const TLineView &text, qint32 bits)
{
    // WithChars hands EndState the line's characters as a pointer and a count.
    return WithChars(text, [&](const auto *p, qsizetype n) { return EndState(syntax, p, n, bits); });
}
