/*
 * Looks up a key's bucket, giving -1 when the key is absent.
 */
#include "FormatHash.h"

namespace FormatHash {

int TFormatHashList::GetKey(QStringView aKey) const
{
    return FChains.Find(aKey) ? HashOf(aKey, Count()) : -1;
}

} // namespace FormatHash
