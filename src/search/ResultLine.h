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

// The result lines of one file as they are found: find-list strings, or
// the same lines as UTF-8, each ending in "\n", for a writer that wants
// bytes (tolvane-cli): these are made without a string for each line.
class TResultLines {
public:
    TResultLines(const QString &FileName, QStringList &Lines) : FFileName(FileName), FLines(&Lines) {}
    TResultLines(const QString &FileName, QByteArray &Utf8);

    void Add(int LineIndex, qsizetype Start, QStringView Line, qsizetype Length);
    void Add(int LineIndex, qsizetype Start, QLatin1StringView Line, qsizetype Length);
    void Clear();

private:
    void AddPrefix(int LineIndex, qsizetype Start);

    const QString &FFileName;
    QStringList *FLines = nullptr;
    QByteArray *FUtf8 = nullptr;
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
