/*
 * Tests the Pascal scanner and highlighter at the token level, without painting. TRecorder writes
 * each token as a class letter followed by its text in brackets. The styles' colours 1 to 4 index
 * that letter table, so a whole scan compares as one string. Scan runs TPasScanner over a line
 * with a small keyword list and a starting line-state word. LineEndState is checked on its own,
 * from both QString and Latin-1 input, for which comment is still open at the line's end. The last
 * tests cover which characters can change the line state and which reserved words and directives
 * are painted as keywords.
 */
#include "FormatPASHighlighter.h"
#include "FormatStyles.h"
#include "PasScanner.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Token classes by colour: the styles below give every class its own.
TPasTokenStyles TestStyles()
{
    TPasTokenStyles styles;
    // Colours 1 to 4 double as indexes into TRecorder's table: value V, comment C, key K and text
    // T.
    styles.Value.Color = 1;
    styles.Comment.Color = 2;
    styles.Key.Color = 3;
    return styles;
}
constexpr TColor TextColor = 4;

struct TRecorder final : TTokenSink {
    QString Tokens;
    void Token(const TTokenStyle &style, QStringView text) override
    {
        // The table covers colours 0 to 4; only TestStyles and TextColor feed it.
        static const char *names[] = {"?", "V", "C", "K", "T"};
        Tokens.append(QLatin1String(names[style.Color])).append(u'[').append(text).append(u']');
    }
};

const FormatHash::TFormatHashList &Keywords()
{
    // Built once: a negative key for BEGIN means the list is still empty, and later calls reuse
    // it. The words are in capitals, and the cases treat Begin, BEGIN and end alike as keywords.
    static FormatHash::TFormatHashList list(100);
    if (list.GetKey(u"BEGIN") < 0) {
        for (const char *w : {"BEGIN", "END", "IF", "THEN", "STRING", "VAR", "DO"})
            list.Add(QString::fromLatin1(w));
    }
    return list;
}

QString Scan(const QString &line, qint32 word = 0)
{
    TRecorder recorder;
    // Uses a fresh scanner on each call over the shared keyword list; the recorder's string is the
    // result.
    TPasScanner(Keywords(), TestStyles(), TextColor).Scan(line, word, recorder);
    return recorder.Tokens;
}

// Line-state words for a line that starts inside a { } comment or a (* *) comment, as the cases
// show.
constexpr qint32 InBrace = qint32(0x80000010u);
constexpr qint32 InParenStar = qint32(0x80000020u);

} // namespace

TEST(PasScanner, TokensOfOneLine)
{
    struct Case {
        const char *line;
        qint32 word;
        const char *tokens;
    };
    // The cases show these rules. A digit splits Form from 1, and é after end keeps it plain. A
    // doubled quote gives two string tokens, and an unclosed string runs to the end. Each comment
    // form ignores the other's closer. (*) opens a comment that its ) does not close. A carried-in
    // brace state is ended only by }.
    const Case cases[] = {
        {"begin end.", 0, "K[begin]T[ ]K[end]T[.]"},
        {"Begin BEGIN (end)", 0, "K[Begin]T[ ]K[BEGIN]T[ (]K[end]T[)]"},
        {"Form1 end_ _end", 0, "T[Form]T[1 ]T[end]T[_ _]T[end]"},
        {"end\u00E9", 0, "T[end]T[\u00E9]"},
        {"s := 'it''s';", 0, "T[s]T[ := ]V['it']V['s']T[;]"},
        {"x := 'open", 0, "T[x]T[ := ]V['open]"},
        {"{$IFDEF X} if", 0, "C[{$IFDEF X}]T[ ]K[if]"},
        {"a (* b } c *) d", 0, "T[a]T[ ]C[(* b } c *)]T[ ]T[d]"},
        {"a { b *) c } d", 0, "T[a]T[ ]C[{ b *) c }]T[ ]T[d]"},
        {"x // { if", 0, "T[x]T[ ]C[// { if]"},
        {"'//' { // } y", 0, "V['//']T[ ]C[{ // }]T[ ]T[y]"},
        {"#13#10'a'", 0, "T[#13#10]V['a']"},
        {"(*)", 0, "C[(*)]"},
        {"if{x}then", 0, "K[if]C[{x}]K[then]"},
        {"still } end", InBrace, "C[still }]T[ ]K[end]"},
        {"still *) end", InBrace, "C[still *) end]"},
        {"x *) 'a'", InParenStar, "C[x *)]T[ ]V['a']"},
        {"", InBrace, ""},
        {"plain if", qint32(0x80000000u), "T[plain]T[ ]K[if]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Scan(QString::fromUtf8(c.line), c.word), QString::fromUtf8(c.tokens)) << c.line;
}

TEST(PasScanner, TabIsNoDelimiterSoPrintedKeywordsBesideTabsArePlain)
{
    // Tabs reach the scanner only when printing (the screen gets spaces).
    EXPECT_EQ(Scan(QStringLiteral("\tbegin")), QStringLiteral("T[\t]T[begin]"));
}

TEST(PasScanner, LineEndStates)
{
    struct Case {
        const char *line;
        qint32 word;
        TLineEnd end;
    };
    // Empty braces mean no comment is open at the end. The last opener decides, and quotes hide
    // braces even when the string is unclosed. A brace state ignores *), and an empty line keeps
    // the state it was given.
    const Case cases[] = {
        {"begin", 0, {}},
        {"x { open", 0, {true, BraceComment}},
        {"x (* open", 0, {true, ParenStarComment}},
        {"x { a } (* b", 0, {true, ParenStarComment}},
        {"x (* a { b", 0, {true, ParenStarComment}},
        {"x // { not", 0, {}},
        {"'{' x", 0, {}},
        {"'{ unclosed string", 0, {}},
        {"x := '//'; { y", 0, {true, BraceComment}},
        {"(*)", 0, {true, ParenStarComment}},
        {"inside", InBrace, {true, BraceComment}},
        {"} closed", InBrace, {}},
        {"} { again", InBrace, {true, BraceComment}},
        {"*) x", InBrace, {true, BraceComment}},
        {"*) x", InParenStar, {}},
        {"", InParenStar, {true, ParenStarComment}},
    };
    for (const Case &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(TPasScanner::LineEndState(line, c.word), c.end) << c.line;
        // The Latin-1 overload must agree. All lines here are ASCII, so toLatin1 loses nothing.
        const QByteArray latin1 = line.toLatin1();
        EXPECT_EQ(TPasScanner::LineEndState(QLatin1String(latin1), c.word), c.end) << c.line;
    }
}

TEST(PasHighlighter, CanChangeLineStateAnswersForCommentAndStringCharacters)
{
    TFormatPASHighlighter highlighter{TPasTokenStyles()};
    // Quote, parentheses, star, slash and braces must report that they can change the line state.
    // Letters, space, semicolon, '#', '$', the double quote and square brackets must not.
    for (QChar c : QStringLiteral("'()*/{}"))
        EXPECT_TRUE(highlighter.CanChangeLineState(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("a ;#$\"[]"))
        EXPECT_FALSE(highlighter.CanChangeLineState(c)) << int(c.unicode());
}

namespace {

// Words sorted by style: the keyword style, or any other.
struct TStyleRecorder final : TTokenSink {
    QStringList Keywords;
    QStringList Plain;
    void Token(const TTokenStyle &style, QStringView text) override
    {
        // Tokens holding only whitespace are dropped. A word counts as a keyword when its style
        // equals the default keyword style, which the highlighter under test also uses.
        if (text.trimmed().isEmpty())
            return;
        (style == TPasTokenStyles().Key ? Keywords : Plain).append(text.toString());
    }
};

} // namespace

// asm and strict were once painted as plain words.
TEST(PasHighlighter, ReservedWordsAndDirectivesAreKeywords)
{
    const QString keywords = QStringLiteral(
        "and array as asm begin case class const constructor destructor dispinterface div do downto else end "
        "except exports file finalization finally for function goto if implementation in inherited "
        "initialization inline interface is label library mod nil not object of or out packed procedure program "
        "property raise record repeat resourcestring set shl shr string then threadvar to try type unit until "
        "uses var while with xor "
        "abstract assembler automated cdecl contains default deprecated dispid dynamic experimental external "
        "forward implements message nodefault operator overload override package private protected public "
        "published read readonly reintroduce requires safecall sealed stdcall stored strict varargs virtual "
        "write writeonly");
    // Directives that name everyday identifiers too stay plain.
    const QString plain = QStringLiteral("Name Index Register Local Platform Helper Reference Result Self");
    TFormatPASHighlighter highlighter{TPasTokenStyles()};
    TStyleRecorder recorder;
    // All words go through one space-separated line, so each comes out as its own token in input
    // order, which the list comparisons rely on.
    highlighter.ScanLine(keywords + u' ' + plain, 0, 0, recorder);
    EXPECT_EQ(recorder.Keywords, keywords.split(u' '));
    EXPECT_EQ(recorder.Plain, plain.split(u' '));
}
