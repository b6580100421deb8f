#pragma once
// The languages the program can show, and the codes under which the settings
// store keeps them (numeric ids: 9 English, 7 German, 12 French and so on).

#include <cstdint>

enum TLanguage : int {
    laEnglish = 0,
    laGerman = 1,
    laFrench = 2,
    laItalian = 3,
    laSpanish = 4,
    laRussian = 5,
    laJapanese = 6,
    laChinese = 7,
};

inline constexpr int LanguageCount = 8;

// The languages a library is shipped for, German first, as the options
// dialog lists them; the others fall back to the built-in texts.
inline constexpr TLanguage ShippedLanguages[] = {laGerman, laEnglish};

// The stored code of a language (9 English, 7 German, ...).
int32_t LanguageToCode(TLanguage language);

// The language of a stored code; any unknown code gives English.
TLanguage CodeToLanguage(int32_t code);
