#include "FormatHashEx.h"

namespace FormatHashEx {

int TFormatHashList::GetKey(QStringView aKey) const
{
    return FChains.Find(aKey) ? HashOf(aKey, Count()) : -1;
}

bool TFormatHashList::Add(const QString &aKey, std::unique_ptr<TKeyObject> aObj)
{
    TFormatHashItem *item = FChains.Insert(aKey);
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

} // namespace FormatHashEx
