#pragma once
// The one text lookup of the program, and the safe way to fill the
// placeholders of a looked-up text. The texts come from the language library
// a language manager installed among the application's translators (see
// TLibraryTexts); with none installed every lookup gives its default. A
// library text is never handed to a printf-style formatter: FormatLangStr
// only replaces "%s", "%d" and "%%".

#include <QString>
#include <QStringList>

#include <cstdint>

// The current language's text for RESID; DEFAULTTEXT (the built-in German
// text) when the library has none, or when its placeholders differ from
// those of a non-empty DEFAULTTEXT, so a faulty translation can never make
// a caller fill the wrong places or too many.
QString GetLangStr(int32_t resId, const QString &defaultText);

// The placeholders of TEXT in order: every "%" with the character after it
// ("%s", "%d", "%%", or any other pair, or a lone "%" at the end).
QStringList LangStrPlaceholders(const QString &text);

// TEXT with each "%s" and "%d" replaced by the next of ARGS (empty when ARGS
// run out) and each "%%" by "%"; any other "%" stays as it is.
QString FormatLangStr(const QString &text, const QStringList &args);
