/*
 * Maps the language enumeration to the stored numeric codes and back through one table.
 */
#include "Language.h"

namespace {

// Indexed by TLanguage.
constexpr int32_t Codes[LanguageCount] = {9, 7, 12, 16, 10, 25, 17, 4};

} // namespace

int32_t LanguageToCode(TLanguage language)
{
    const int index = static_cast<int>(language);
    // Out-of-range values are guarded so that Codes is never indexed outside its bounds.
    return index >= 0 && index < LanguageCount ? Codes[index] : Codes[laEnglish];
}

TLanguage CodeToLanguage(int32_t code)
{
    for (int index = 0; index < LanguageCount; ++index) {
        if (Codes[index] == code)
            return static_cast<TLanguage>(index);
    }
    return laEnglish;
}
