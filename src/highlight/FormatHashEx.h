#pragma once
// The keyword table whose keys carry an owned style object: the tables of
// highlighters whose keywords come in several colours.

#include "FormatColor.h"
#include "HashChains.h"
#include "TokenSink.h"

#include <optional>
#include <span>

// The style stored with a keyword.
struct TKeyObject {
    TKeyObject(TFontStyles fs, TColor fc) : FontStyles(fs), FontColor(fc) {}
    TTokenStyle Style() const { return {FontColor, FontStyles}; }
    TFontStyles FontStyles;
    TColor FontColor;
};

namespace FormatHashEx {

struct TFormatHashItem {
    QString Key;
    std::unique_ptr<TKeyObject> Obj;
    std::unique_ptr<TFormatHashItem> Next;
};

class TFormatHashList : public TKeyTable<TFormatHashItem> {
public:
    using TKeyTable::TKeyTable;

    // Stores AOBJ with AKEY, the list taking ownership (also of a replaced
    // object); False for the empty key, whose object is released at once.
    bool Add(const QString &aKey, std::unique_ptr<TKeyObject> aObj);
    // The object of AKEY, or nullptr.
    const TKeyObject *GetObj(QStringView aKey) const;
    // The object of the ASCII upper-case form of CANDIDATE, or nullptr.
    const TKeyObject *GetObjUpper(QStringView candidate) const;
};

// Adds each of KEYS that LIST does not hold yet, in order, with its own
// object of style FS and colour FC.
void AddKeywords(TFormatHashList &list, std::span<const char16_t *const> keys, TFontStyles fs, TColor fc);

// The style stored with the ASCII upper-case form of RUN, or nothing.
std::optional<TTokenStyle> KeywordStyle(const TFormatHashList &list, QStringView run);

} // namespace FormatHashEx
