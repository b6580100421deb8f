#pragma once
// Scanning small texts in the tests and the fuzz target: a scan rendered
// as one line per declaration, and include readers that serve files from a
// table or the same text again.

#include "SymbolScanner.h"

#include <QHash>
#include <QStringList>

#include <climits>

// "LINE:COLUMN KIND NAME PARENT" (1-based, PARENT may be empty) for every
// declaration kind; a declaration from an include file starts with the
// file's name and ">".
inline QStringList RenderSymbols(const TUnitSymbols &unit)
{
    QStringList lines;
    for (int i = 0; i < int(unit.Symbols.size()); ++i) {
        const TSymbol &symbol = unit.Symbols[size_t(i)];
        if (!IsDeclarationKind(symbol.Kind))
            continue;
        QString line = QStringLiteral("%1:%2 %3 %4 %5")
                           .arg(symbol.Line + 1)
                           .arg(symbol.Column + 1)
                           .arg(KindName(symbol), unit.NameText(i), unit.ParentPath(i))
                           .trimmed();
        if (symbol.File != 0)
            line = unit.Files.value(symbol.File).section(QLatin1Char('/'), -1) + QLatin1Char('>') + line;
        lines.append(line);
    }
    return lines;
}

// Include files by name, matched without regard to case; "/inc/" + name is
// the path each is read from.
class TTableIncludes : public TIncludeReader {
public:
    explicit TTableIncludes(QHash<QString, QByteArray> files) : FFiles(std::move(files)) {}

    bool ReadInclude(const QString &, const QString &name, TSourceText &source) override
    {
        for (auto file = FFiles.cbegin(); file != FFiles.cend(); ++file) {
            if (file.key().compare(name, Qt::CaseInsensitive) == 0) {
                source = SourceFromBytes(QStringLiteral("/inc/") + file.key(), file.value());
                Requests.append(name);
                return true;
            }
        }
        Requests.append(name);
        return false;
    }

    QStringList Requests;

private:
    QHash<QString, QByteArray> FFiles;
};

// Reads every include file as the same text again: the fuzz target's
// reader, and the worst case of include files that include each other.
// LIMIT reads, then no more files are found.
class TEchoIncludes : public TIncludeReader {
public:
    explicit TEchoIncludes(const QByteArray &bytes, int limit = INT_MAX) : FBytes(bytes), FLeft(limit) {}
    bool ReadInclude(const QString &, const QString &name, TSourceText &source) override
    {
        if (FLeft <= 0)
            return false;
        --FLeft;
        source = SourceFromBytes(QStringLiteral("/echo/") + name, FBytes);
        return true;
    }

private:
    QByteArray FBytes;
    int FLeft;
};

inline TUnitSymbols ScanText(const QByteArray &text, TIncludeReader *includes = nullptr)
{
    return ScanSymbols(SourceFromBytes(QStringLiteral("/src/Test.pas"), text), includes);
}
