#pragma once
// Fixture files with places marked in comments, which the scanner skips:
// "{@NAME}" marks where declaration NAME's name starts, "{^NAME}" the
// caret of question NAME. A place is where the next text that is no
// marker starts, so a declaration can be a question too.

#include "TestFiles.h"

#include <QRegularExpression>

struct TMarkedPlace {
    QString Path;
    int Line = -1, Column = -1; // 0-based
};

class TMarkedFiles {
public:
    explicit TMarkedFiles(const QString &folder) : FFolder(folder) {}

    void Add(const QString &name, const QString &text)
    {
        const QString path = FFolder + QLatin1Char('/') + name;
        WriteFile(path, text.toUtf8());
        static const QRegularExpression marker(QStringLiteral("\\{([@^])([^}]+)\\}"));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            for (auto match = marker.globalMatch(lines[line]); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                qsizetype end = found.capturedEnd();
                for (auto next = marker.match(lines[line], end); next.hasMatch() && next.capturedStart() == end;
                     next = marker.match(lines[line], end))
                    end = next.capturedEnd();
                (found.captured(1) == QLatin1String("@") ? FTargets : FCarets)
                    .insert(found.captured(2), {path, line, int(end)});
            }
        }
    }

    TMarkedPlace Target(const QString &name) const { return FTargets.value(name); }
    TMarkedPlace Caret(const QString &name) const { return FCarets.value(name); }
    QString Folder() const { return FFolder; }

private:
    QString FFolder;
    QHash<QString, TMarkedPlace> FTargets, FCarets;
};
