/*
 * Tests the bucket hash lists the highlighters use. HashOf maps a key and a bucket count to a
 * bucket index, with -1 for an empty key, and HashOfUpper hashes the key upper-cased. FormatHash's
 * TFormatHashList chains keys per bucket: Add stores a key once, GetKey returns its bucket or -1,
 * Delete and Clear unlink entries, and ContainsUpper matches after ASCII upper-casing.
 * FormatHashEx's list attaches an owned TKeyObject to each key, and that object is replaced when
 * the key is added again.
 */
#include "FormatHash.h"
#include "FormatHashEx.h"
#include "FormatPASHighlighter.h"

#include <gtest/gtest.h>

#include <set>

TEST(FormatHash, HashOfFollowsTheBucketFormula)
{
    struct Case {
        const char16_t *key;
        int buckets;
        int bucket;
    };
    for (const Case &c : {Case{u"DO", 100, 83}, Case{u"END", 100, 48}, Case{u"END", 300, 248},
                          Case{u"A", 100, 65}, Case{u"", 100, -1}}) {
        EXPECT_EQ(HashOf(QStringView(c.key), c.buckets), c.bucket) << QString::fromUtf16(c.key).toStdString();
    }
    // "end" upper-cased lands where "END" does in 300 buckets.
    EXPECT_EQ(HashOfUpper(u"end", 300), 248);
}

TEST(FormatHash, EmptyKeyIsNeverStored)
{
    FormatHash::TFormatHashList list(100);
    EXPECT_EQ(list.GetKey(u""), -1);
    EXPECT_FALSE(list.Add(QString()));
    // Count reports the bucket count given to the constructor, and a refused empty key leaves it
    // unchanged.
    EXPECT_EQ(list.Count(), 100);
}

TEST(FormatHash, AddingTwiceKeepsOneEntryAndDeleteRemovesIt)
{
    FormatHash::TFormatHashList list(100);
    EXPECT_TRUE(list.Add(QStringLiteral("END")));
    // A second Add of a stored key still returns true but adds no second entry: one Delete is
    // enough to make it unfindable.
    EXPECT_TRUE(list.Add(QStringLiteral("END")));
    EXPECT_EQ(list.GetKey(u"END"), 48);
    list.Delete(u"END");
    EXPECT_EQ(list.GetKey(u"END"), -1);
}

TEST(FormatHash, DeletingTheHeadOfAChainKeepsTheRestFindable)
{
    // With one bucket every key shares a chain.
    FormatHash::TFormatHashList list(1);
    for (const char *key : {"A", "B", "C"})
        list.Add(QString::fromLatin1(key));
    // All three keys share bucket 0, so each removal must relink the chain; the remaining keys
    // still report bucket 0.
    list.Delete(u"A");
    EXPECT_EQ(list.GetKey(u"A"), -1);
    EXPECT_EQ(list.GetKey(u"B"), 0);
    EXPECT_EQ(list.GetKey(u"C"), 0);
    list.Delete(u"C"); // the tail
    EXPECT_EQ(list.GetKey(u"B"), 0);
    list.Clear();
    EXPECT_EQ(list.GetKey(u"B"), -1);
}

TEST(FormatHash, KeysAreExactButUpperLookupFoldsAsciiOnly)
{
    FormatHash::TFormatHashList list(100);
    list.Add(QStringLiteral("BEGIN"));
    // Stored keys match exactly. ContainsUpper upper-cases only ASCII letters, so the é in "bégin"
    // is kept and the lookup misses.
    EXPECT_EQ(list.GetKey(u"begin"), -1);
    EXPECT_TRUE(list.ContainsUpper(u"begin"));
    EXPECT_TRUE(list.ContainsUpper(u"BeGiN"));
    EXPECT_FALSE(list.ContainsUpper(u"begi"));
    EXPECT_FALSE(list.ContainsUpper(u"b\u00E9gin"));
}

TEST(FormatHashEx, ObjectsTravelWithTheirKeys)
{
    FormatHashEx::TFormatHashList list(300);
    // std::make_unique hands the object to the list, which owns it from then on. An object passed
    // with an empty key is refused along with the key.
    EXPECT_TRUE(list.Add(QStringLiteral("TD"), std::make_unique<TKeyObject>(fsBold, 0x0000FF)));
    EXPECT_FALSE(list.Add(QString(), std::make_unique<TKeyObject>(0, 0)));
    ASSERT_NE(list.GetObj(u"TD"), nullptr);
    EXPECT_EQ(list.GetObj(u"TD")->FontColor, 0x0000FFu);
    EXPECT_EQ(list.GetObjUpper(u"td"), list.GetObj(u"TD"));
    EXPECT_EQ(list.GetObj(u""), nullptr);
    // Re-adding TD replaces its object, so the styles read back as fsItalic.
    list.Add(QStringLiteral("TD"), std::make_unique<TKeyObject>(fsItalic, 0xFF0000));
    EXPECT_EQ(list.GetObj(u"TD")->FontStyles, fsItalic);
    list.Delete(u"TD");
    EXPECT_EQ(list.GetObj(u"TD"), nullptr);
    EXPECT_EQ(list.GetKey(u"TD"), -1);
}

TEST(FormatHash, PascalKeywordsSpreadOverFortyNineBuckets)
{
    const char *words[] = {"DO", "IF", "IN", "OUT", "OF", "IS", "AS", "TO", "NIL", "AND", "OR", "NOT", "END", "FOR",
                           "VAR", "MOD", "DIV", "CASE", "ELSE", "THEN", "TYPE", "UNIT", "WITH", "ARRAY", "CONST",
                           "BEGIN", "WHILE", "MESSAGE", "OVERRIDE", "OVERLOAD", "VIRTUAL", "ABSTRACT", "PRIVATE",
                           "PROTECTED", "PUBLIC", "PUBLISHED", "PACKED", "RECORD", "STRING", "CLASS", "INTERFACE",
                           "PROPERTY", "PROCEDURE", "FUNCTION", "DESTRUCTOR", "CONSTRUCTOR", "IMPLEMENTATION",
                           "USES", "INHERITED", "INITIALIZATION", "FINALIZATION", "READ", "WRITE", "DEFAULT",
                           "DYNAMIC", "TRY", "EXCEPT", "FINALLY", "REPEAT", "UNTIL", "OBJECT", "EXPORTS", "LIBRARY",
                           "PACKAGE", "REQUIRES", "CONTAINS"};
    std::set<int> buckets;
    for (const char *w : words)
        buckets.insert(HashOf(QString::fromLatin1(w), 100));
    EXPECT_EQ(std::size(words), 66u);
    // 66 keywords fall into only 49 distinct buckets of 100, so some chains hold several keywords
    // and lookups must walk them.
    EXPECT_EQ(buckets.size(), 49u);
}
