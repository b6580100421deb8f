/*
 * Checks the icon pictures of the two sets, project and other: every index below FileIconCount
 * must give a picture that differs from the others of its set. The unit picture differs between
 * the sets, while the read-only picture is shared by both. Indexes outside the range, and the
 * new-item picture past 2, give null icons. The first test needs the Qt SVG image plugin and is
 * skipped without it.
 */
#include "FileIcons.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

TEST(FileIcons, BothSetsHaveEightDistinctPictures)
{
    if (!QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "the SVG plugin of Qt is not installed";
    for (TIconSet set : {TIconSet::Project, TIconSet::Other}) {
        QList<QImage> seen;
        for (int index = 0; index < FileIconCount; ++index) {
            // Icons are compared as 16×16 images, since only the rendered pixels show whether two
            // pictures differ.
            const QImage image = FileIcon(set, index).pixmap(16, 16).toImage();
            ASSERT_FALSE(image.isNull()) << index;
            EXPECT_FALSE(seen.contains(image)) << index;
            seen.append(image);
        }
    }
    const QImage first = FileIcon(TIconSet::Project, fiUnit).pixmap(16, 16).toImage();
    const QImage second = FileIcon(TIconSet::Other, fiUnit).pixmap(16, 16).toImage();
    EXPECT_NE(first, second);
    // The read-only picture is the same in both sets.
    EXPECT_EQ(FileIcon(TIconSet::Other, fiReadOnly).pixmap(16, 16).toImage(),
              FileIcon(TIconSet::Project, fiReadOnly).pixmap(16, 16).toImage());
    // Picture 2 is the last one used by the new-item kinds, whose pictures are 0, 1, 1 and 2.
    EXPECT_FALSE(NewItemPicture(2).pixmap(32, 32).isNull());
}

TEST(FileIcons, OutOfRangeGivesNoPicture)
{
    EXPECT_TRUE(FileIcon(TIconSet::Project, -1).isNull());
    EXPECT_TRUE(FileIcon(TIconSet::Other, FileIconCount).isNull());
    EXPECT_TRUE(NewItemPicture(3).isNull());
}

} // namespace
