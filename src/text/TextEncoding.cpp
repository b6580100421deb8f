/*
 * Maps TTextEncoding values to and from code page numbers and names. FromName first looks the name
 * up in a fixed alias table. It then strips a number prefix and reads the rest as a number.
 * FromCodePage accepts that number only for the three Unicode encodings or a member of kCodePages.
 * Name and Title give the names users see, and IconvName gives the converter name of a code page.
 */
#include "TextEncoding.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// FromCodePage accepts no other number outside Unicode, so an encoding missing here cannot be
// reached by number or by a prefixed name.
constexpr std::array kCodePages = {
    TTextEncoding::Windows1250, TTextEncoding::Windows1251, TTextEncoding::Windows1252,
    TTextEncoding::Windows1253, TTextEncoding::Windows1254, TTextEncoding::Windows1255,
    TTextEncoding::Windows1256, TTextEncoding::Windows1257, TTextEncoding::Windows1258,
    TTextEncoding::Windows874,  TTextEncoding::ShiftJis,    TTextEncoding::Gbk,
    TTextEncoding::Korean,      TTextEncoding::Big5,
};

// One spelling in lower case, as FromName compares it after trimming and lowering its input.
struct TAlias {
    const char *Name;
    TTextEncoding Encoding;
};

// Names that are not a prefix and a number.
constexpr TAlias kAliases[] = {
    {"utf-8", TTextEncoding::Utf8},         {"utf8", TTextEncoding::Utf8},
    {"utf-16le", TTextEncoding::Utf16LE},   {"utf16le", TTextEncoding::Utf16LE},
    {"utf-16be", TTextEncoding::Utf16BE},   {"utf16be", TTextEncoding::Utf16BE},
    {"shift_jis", TTextEncoding::ShiftJis}, {"shift-jis", TTextEncoding::ShiftJis},
    {"sjis", TTextEncoding::ShiftJis},      {"windows-31j", TTextEncoding::ShiftJis},
    {"ms_kanji", TTextEncoding::ShiftJis},  {"csshiftjis", TTextEncoding::ShiftJis},
    {"gbk", TTextEncoding::Gbk},            {"uhc", TTextEncoding::Korean},
    {"ks_c_5601-1987", TTextEncoding::Korean}, {"big5", TTextEncoding::Big5},
    {"csbig5", TTextEncoding::Big5},
};

// Prefixes before a code page number, longest first.
constexpr const char *kNumberPrefixes[] = {"x-windows-", "windows-", "x-cp", "cp", "ms", ""};

} // namespace

namespace TextEncoding {

std::span<const TTextEncoding> CodePages()
{
    return kCodePages;
}

bool IsUnicode(TTextEncoding Encoding)
{
    return Encoding == TTextEncoding::Utf8 || Encoding == TTextEncoding::Utf16LE
        || Encoding == TTextEncoding::Utf16BE;
}

bool IsMultiByte(TTextEncoding Encoding)
{
    return Encoding == TTextEncoding::ShiftJis || Encoding == TTextEncoding::Gbk
        || Encoding == TTextEncoding::Korean || Encoding == TTextEncoding::Big5;
}

std::optional<TTextEncoding> FromCodePage(int Number)
{
    // kCodePages leaves the Unicode encodings out, so they are tested here: 65001 gives Utf8 and
    // 1200 gives Utf16LE.
    for (TTextEncoding e : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE}) {
        if (int(e) == Number)
            return e;
    }
    const auto *it = std::find_if(kCodePages.begin(), kCodePages.end(),
                                  [&](TTextEncoding e) { return int(e) == Number; });
    if (it == kCodePages.end())
        return std::nullopt;
    return *it;
}

std::optional<TTextEncoding> FromName(QStringView Name)
{
    // " Windows-1251 " is compared as "windows-1251".
    const QString name = Name.trimmed().toString().toLower();
    for (const TAlias &alias : kAliases) {
        if (name == QLatin1StringView(alias.Name))
            return alias.Encoding;
    }
    // A prefix counts only when what follows it reads as an integer starting with a digit. With
    // "cp1251", the first three prefixes do not match, "cp" leaves "1251", and that gives
    // Windows1251. The empty prefix lets a bare "1251" through.
    for (const char *prefix : kNumberPrefixes) {
        if (!name.startsWith(QLatin1StringView(prefix)))
            continue;
        const QStringView digits = QStringView(name).mid(qsizetype(qstrlen(prefix)));
        bool ok = false;
        const int number = digits.toInt(&ok);
        // The digit check turns down a sign that toInt would accept, as in "cp-1251". A prefix
        // that passes returns FromCodePage's answer at once, so an unknown number such as "cp437"
        // gives nothing without trying the later prefixes.
        if (ok && !digits.isEmpty() && digits.front().isDigit())
            return FromCodePage(number);
    }
    return std::nullopt;
}

QString Name(TTextEncoding Encoding)
{
    switch (Encoding) {
    case TTextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TTextEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TTextEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case TTextEncoding::ShiftJis: return QStringLiteral("Shift_JIS");
    case TTextEncoding::Gbk: return QStringLiteral("GBK");
    case TTextEncoding::Big5: return QStringLiteral("Big5");
    // Every other encoding, Korean (949) and Windows874 included, is shown as "Windows-" and its
    // number, which FromName reads back through the "windows-" prefix.
    default: return QStringLiteral("Windows-%1").arg(int(Encoding));
    }
}

QString Title(TTextEncoding Encoding)
{
    const QString name = Name(Encoding);
    // A Unicode name stays as it is ("UTF-8", not "UTF-8 (65001)"), while "GBK" becomes "GBK
    // (936)".
    if (IsUnicode(Encoding) || name.endsWith(QString::number(int(Encoding))))
        return name;
    return QStringLiteral("%1 (%2)").arg(name).arg(int(Encoding));
}

QByteArray IconvName(TTextEncoding Encoding)
{
    // The name is built from the number alone, so 949 gives "CP949".
    return IsUnicode(Encoding) ? QByteArray() : "CP" + QByteArray::number(int(Encoding));
}

} // namespace TextEncoding
