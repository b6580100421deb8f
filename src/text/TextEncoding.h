#pragma once
// The encodings a file is read and written in: their names, the code pages a
// user can choose, and which kind of converter each one needs.

#include "TextFormat.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace TextEncoding {

// The code pages offered for files without a mark and for saving, single-byte
// pages first, in code page order.
std::span<const TTextEncoding> CodePages();

// UTF-8, UTF-16 LE or UTF-16 BE.
bool IsUnicode(TTextEncoding Encoding);
// A code page where a character may take two bytes; its lines are converted
// by the platform and checked to read back exactly.
bool IsMultiByte(TTextEncoding Encoding);

// The encoding of a Windows code page number (65001, 1200 and 1201 included).
std::optional<TTextEncoding> FromCodePage(int Number);
// NAME as iconv and ICU spell it, ignoring case ("windows-1251", "cp1251",
// "shift_jis", "gbk", "big5", "uhc", "utf-8", "utf-16le"), or the bare code
// page number ("1251"); nothing for an unknown name.
std::optional<TTextEncoding> FromName(QStringView Name);
// The name users see and FromName reads back: "UTF-8", "Windows-1251",
// "Shift_JIS", "GBK", "Windows-949", "Big5".
QString Name(TTextEncoding Encoding);
// The name in lists and menus, with the code page number where the name
// lacks it: "Windows-1251", "Shift_JIS (932)", "UTF-8".
QString Title(TTextEncoding Encoding);
// What glibc's iconv calls the code page ("CP1251"); empty for UTF-8 and UTF-16.
QByteArray IconvName(TTextEncoding Encoding);

} // namespace TextEncoding
