/*
 * Checks the table of new item kinds and the naming of new pages. The kinds are checked in list
 * order against each one's word, picture index, extension and format type. A new page is named
 * Unbenannt plus the smallest number not yet used by a caption with the same extension, and
 * captions are matched without regard to case.
 */
#include "NewPageKinds.h"

#include <gtest/gtest.h>

namespace {

// Builds the QString through UTF-8 so that expected captions compare as QString values.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(NewPageKinds, NewItemKindsInListOrder)
{
    const auto &kinds = NewItemKinds();
    ASSERT_EQ(kinds.size(), 4u);
    const char *words[] = {"Pas", "Dfm", "Fmx", "Txt"};
    const int pictures[] = {0, 1, 1, 2};
    const char *extensions[] = {".pas", ".dfm", ".fmx", ".txt"};
    // Pas, Dfm and Fmx share the Pascal format type, and only Txt is plain text.
    const TFormatType types[] = {ftPas, ftPas, ftPas, ftTxt};
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_STREQ(kinds[i].word, words[i]);
        EXPECT_EQ(kinds[i].picture, pictures[i]);
        EXPECT_STREQ(kinds[i].extension, extensions[i]);
        EXPECT_EQ(kinds[i].formatType, types[i]);
    }
    // The caption of the Pas kind is its word followed by "-Datei".
    EXPECT_EQ(NewItemCaption(kinds[0]), S("Pas-Datei"));
}

TEST(NewPageKinds, NewPageCaptionTakesTheSmallestFreeNumber)
{
    struct Case {
        QStringList captions;
        const char *extension, *expected;
    };
    // With 1 and 3 taken the gap 2 is chosen. Captions with another extension, or with another
    // name such as Unit1.pas, block no number. UNBENANNT1.PAS and unbenannt2.pas still take 1 and
    // 2, so 3 follows.
    const Case cases[] = {
        {{}, ".pas", "Unbenannt1.pas"},
        {{S("Unbenannt1.pas"), S("Unbenannt3.pas")}, ".pas", "Unbenannt2.pas"},
        {{S("Unbenannt1.pas"), S("Unbenannt3.pas")}, ".txt", "Unbenannt1.txt"},
        {{S("UNBENANNT1.PAS"), S("unbenannt2.pas")}, ".pas", "Unbenannt3.pas"},
        {{S("Unbenannt1.pas"), S("Unit1.pas")}, ".dfm", "Unbenannt1.dfm"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NewPageCaption(c.captions, S(c.extension)), S(c.expected)) << c.expected;
}

} // namespace
