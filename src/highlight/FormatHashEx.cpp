/*
 * Stores keyword style objects in the chained table and looks them up by exact key or by ASCII
 * upper-case form. AddKeywords fills a table from a word list without replacing any word already
 * present.
 */
#include "FormatHashEx.h"

namespace FormatHashEx {

bool TFormatHashList::Add(const QString &aKey, std::unique_ptr<TKeyObject> aObj)
{
    TFormatHashItem *item = FChains.Insert(aKey);
    // Insert gives nullptr only for the empty key; aObj is then destroyed when the function
    // returns.
    if (!item)
        return false;
    item->Obj = std::move(aObj);
    return true;
}

const TKeyObject *TFormatHashList::GetObj(QStringView aKey) const
{
    const TFormatHashItem *item = FChains.Find(aKey);
    return item ? item->Obj.get() : nullptr;
}

const TKeyObject *TFormatHashList::GetObjUpper(QStringView candidate) const
{
    const TFormatHashItem *item = FChains.FindUpper(candidate);
    return item ? item->Obj.get() : nullptr;
}

void AddKeywords(TFormatHashList &list, std::span<const char16_t *const> keys, TFontStyles fs, TColor fc)
{
    for (const char16_t *word : keys) {
        const QString key = QString::fromUtf16(word);
        // GetKey is -1 only for a word not yet in the list, so a word listed twice keeps the style
        // it was first added with.
        if (list.GetKey(key) < 0)
            list.Add(key, std::make_unique<TKeyObject>(fs, fc));
    }
}

std::optional<TTokenStyle> KeywordStyle(const TFormatHashList &list, QStringView run)
{
    if (const TKeyObject *obj = list.GetObjUpper(run))
        return obj->Style();
    return std::nullopt;
}

} // namespace FormatHashEx
