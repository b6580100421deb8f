#pragma once
// The result line of find in files, as the find list holds it: four fields
// separated by tabs - the file's path, the line index from 0, the hit's
// position in the line from 1 (UTF-16 units), and the line marked with "<B>"
// before and "</B>" after the hit, every other "<" of the line doubled. The
// marked text keeps the line's own tabs.

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// LINE with its LENGTH characters from START (from 0) marked as the hit.
QString MarkHit(QStringView Line, qsizetype Start, qsizetype Length);

// The whole result line for a hit at START (from 0) of line LINEINDEX.
QString MakeResultLine(QStringView FileName, int LineIndex, qsizetype Start, QStringView Line, qsizetype Length);
// The same for a line of Latin-1 characters given as bytes.
QString MakeResultLine(QStringView FileName, int LineIndex, qsizetype Start, QLatin1StringView Line,
                       qsizetype Length);

// The forms of the result lines of find in files.
enum class TResultForm {
    FindList,     // strings, as the find list holds them
    FindListUtf8, // the same as UTF-8, each ending in "\n"
    GrepUtf8,     // as HitLine gives them, as UTF-8, each ending in "\n"
};

// The result lines of one file as they are found, in one of the forms. The
// UTF-8 forms, for a writer that wants bytes (tolvane-cli), are made
// without a string for each line.
class TResultLines {
public:
    TResultLines(const QString &FileName, QStringList &Lines) : FFileName(FileName), FLines(&Lines) {}
    // FORM is one of the UTF-8 forms.
    TResultLines(const QString &FileName, QByteArray &Utf8, TResultForm Form);

    void Add(int LineIndex, qsizetype Start, QStringView Line, qsizetype Length);
    void Add(int LineIndex, qsizetype Start, QLatin1StringView Line, qsizetype Length);
    void Clear();
    // The lines added since the start or the last Clear.
    qsizetype Count() const { return FCount; }

private:
    void AddPrefix(int LineIndex, qsizetype Start);

    const QString &FFileName;
    QStringList *FLines = nullptr;
    QByteArray *FUtf8 = nullptr;
    bool FGrep = false;
    qsizetype FCount = 0;
    QByteArray FFileNameUtf8;
};

struct TResultFields {
    QString FileName;
    int LineIndex = 0;
    int Position = 0;
    QString MarkedText;
};

// The first four tab-separated fields of LINE, as views into it, so that
// laying out a long list copies nothing; a marked text that held tabs keeps
// only its part before the first one. Missing fields are empty.
std::array<QStringView, 4> ResultFieldViews(QStringView Line);
// The same fields as values; missing numbers are 0.
TResultFields SplitResultLine(const QString &Line);

// The line a marked text was made from: every tag taken out, every doubled
// "<" single again.
QString UnmarkedText(QStringView Marked);
// The hit of result line LINE as grep -n and rg --vimgrep print one:
// "PATH:LINE:COLUMN:TEXT", line and column from 1, the whole line unmarked
// with its own tabs.
QString HitLine(QStringView Line);
