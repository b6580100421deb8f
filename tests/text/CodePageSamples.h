#pragma once
// A sample of each code page's letters as the page stores them, with the
// same text in UTF-8; none of the samples is valid UTF-8.

#include "TextFormat.h"

#include <QByteArray>

struct TSample {
    TTextEncoding Encoding;
    QByteArray Bytes;
    const char *Text; // UTF-8
};

// Each page's letters as the page stores them; none of these is valid UTF-8.
inline const TSample kSamples[] = {
    {TTextEncoding::Windows1250, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, \x8A\x9D" "astn\xFD",
     "Zażółć gęślą jaźń, Šťastný"},
    {TTextEncoding::Windows1251, "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xE6\xE8\xEA", "Привет, мир! Ёжик"},
    {TTextEncoding::Windows1252, "Gr\xFC\xDF" "e, caf\xE9, 5 \x80", "Grüße, café, 5 €"},
    {TTextEncoding::Windows1253, "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1 \xEA\xFC\xF3\xEC\xE5", "Καλημέρα κόσμε"},
    {TTextEncoding::Windows1254, "\xDDstanbul'da a\xF0" "a\xE7, \xFE\xFD\xF0", "İstanbul'da ağaç, şığ"},
    {TTextEncoding::Windows1255, "\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED", "שלום עולם"},
    {TTextEncoding::Windows1256, "\xE3\xD1\xCD\xC8\xC7 \xC8\xC7\xE1\xDA\xC7\xE1\xE3", "مرحبا بالعالم"},
    {TTextEncoding::Windows1257, "\xC0\xFEuolas, \xC7riks, \xD0iauliai", "Ąžuolas, Ēriks, Šiauliai"},
    {TTextEncoding::Windows1258, "\xD0\xF5n, \xFDu, \xFE, \xF0\xE2u", "Đơn, ưu, ₫, đâu"},
    {TTextEncoding::Windows874, "\xCA\xC7\xD1\xCA\xB4\xD5\xAA\xD2\xC7\xE2\xC5\xA1", "สวัสดีชาวโลก"},
    // Trail bytes that are ASCII letters or braces: '{', 'e', 'L', 'X', 'g', 'A', 'c'.
    {TTextEncoding::ShiftJis, "\x93\xFA\x96{\x8C\xEA\x82\xCC\x83" "e\x83L\x83X\x83g\x81" "A\xB6\xC0\xB6\xC5",
     "日本語のテキスト、ｶﾀｶﾅ"},
    {TTextEncoding::Gbk, "\xD6\xD0\xCE\xC4\xD7\xD6\xB7\xFB\xA3\xAC\xBC\xF2\xCC\xE5", "中文字符，简体"},
    {TTextEncoding::Korean, "\xC7\xD1\xB1\xB9\xBE\xEE \xC5\xD8\xBD\xBA\xC6\xAE", "한국어 텍스트"},
    {TTextEncoding::Big5, "\xC1" "c\xC5\xE9\xA4\xA4\xA4\xE5\xA1" "A\xB4\xFA\xB8\xD5", "繁體中文，測試"},
};

