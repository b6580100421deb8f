#pragma once
// Writes down the tokens a highlighter's scanner hands over as "N[text]",
// N being the name a test gives the token's colour and style.

#include "ScanningHighlighter.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using TStyleNames = std::vector<std::pair<TTokenStyle, char>>;

class TTokenRecorder final : public TTokenSink {
public:
    explicit TTokenRecorder(TStyleNames names) : FNames(std::move(names)) {}

    void Token(const TTokenStyle &style, QStringView text) override
    {
        char name = '?';
        for (const auto &[known, letter] : FNames) {
            if (known == style)
                name = letter;
        }
        Tokens.append(QLatin1Char(name)).append(u'[').append(text).append(u']');
        ++Count;
    }
    bool Full() const override { return Limit >= 0 && Count >= Limit; }

    QString Tokens;
    int Count = 0;
    int Limit = -1; // full from this many tokens on; -1 never

private:
    TStyleNames FNames;
};

// The tokens of LINE, starting in the state of WORD, with plain text in TEXTCOLOR.
inline QString ScanTokens(const TScanningHighlighter &highlighter, const TStyleNames &names, const QString &line,
                          qint32 word = 0, TColor textColor = 0x000000)
{
    TTokenRecorder recorder(names);
    highlighter.ScanLine(line, word, textColor, recorder);
    return recorder.Tokens;
}

// One line to scan, the state it starts in, and the tokens it must give.
struct TTokenCase {
    const char *Line;
    qint32 Word;
    const char *Tokens;
};

inline void ExpectTokens(const TScanningHighlighter &highlighter, const TStyleNames &names, TColor textColor,
                         std::initializer_list<TTokenCase> cases)
{
    for (const TTokenCase &c : cases) {
        EXPECT_EQ(ScanTokens(highlighter, names, QString::fromUtf8(c.Line), c.Word, textColor).toStdString(), c.Tokens)
            << c.Line;
    }
}
