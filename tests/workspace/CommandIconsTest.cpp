/*
 * Checks the icons that CommandIcon builds for each picture number. Every listed number must give
 * a picture at 16 and 24 pixels, and its disabled form must be a lightened grey copy. Each size is
 * drawn separately, the pictures differ from one another, a device pixel ratio of 2 doubles the
 * pixels, and numbers outside the list give a null icon. The helpers render one icon mode at a
 * square size into ARGB32, then measure coverage, greyness and brightness. The rendering tests
 * skip when Qt cannot read SVG.
 */
#include "CommandIcons.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The picture numbers expected to exist; 11, 13 and 17 are left out, and the last test expects
// them to give a null icon.
constexpr int Pictures[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 15,
                            16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

bool HasSvgPlugin()
{
    return QImageReader::supportedImageFormats().contains("svg");
}

// Renders at device pixel ratio 1 so the image is exactly SIZE pixels square, then converts to
// ARGB32 so pixel() gives unpremultiplied colours the helpers can compare.
QImage Picture(const QIcon &icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage &image)
{
    // Counts pixels more than half covered (alpha above 128); the test wants more than an eighth
    // of the square, so over 32 at 16 pixels and over 72 at 24.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

bool IsGrey(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels are skipped because their colour shows nothing; only
            // visible pixels must have equal red, green and blue.
            if (qAlpha(pixel) && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                return false;
        }
    return true;
}

// The disabled form is our own grey copy, not whatever the style would make:
// each pixel keeps its coverage and its brightness is lifted 45% towards white
// (checked where the pixel is solid enough for its colour to survive the
// premultiplied storage of a pixmap).
bool IsLightenedCopyOf(const QImage &disabled, const QImage &normal)
{
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb from = normal.pixel(x, y);
            const QRgb to = disabled.pixel(x, y);
            const int grey = qGray(from);
            // Example: a normal pixel of grey 100 must become 100 + 155*9/20 = 169 in integer
            // arithmetic, within 2, with exactly the same alpha.
            if (qAlpha(to) != qAlpha(from)
                || (qAlpha(from) >= 96 && std::abs(qGray(to) - (grey + (255 - grey) * 9 / 20)) > 2))
                return false;
        }
    return true;
}

// Mean brightness of the opaque pixels, weighted by their coverage.
double Brightness(const QImage &image)
{
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += qGray(pixel) * qAlpha(pixel);
            weight += qAlpha(pixel);
        }
    // An image with no coverage at all gives 0 instead of dividing by zero.
    return weight ? sum / weight : 0;
}

TEST(CommandIcons, EveryPictureHasBothSizesAndAGreyDisabledForm)
{
    if (!HasSvgPlugin())
        GTEST_SKIP() << "the SVG plugin of Qt is not installed";
    for (int picture : Pictures) {
        const QIcon icon = CommandIcon(picture);
        ASSERT_FALSE(icon.isNull()) << picture;
        for (int size : {16, 24}) {
            SCOPED_TRACE(testing::Message() << "picture " << picture << " at " << size);
            const QImage normal = Picture(icon, size, QIcon::Normal);
            const QImage disabled = Picture(icon, size, QIcon::Disabled);
            ASSERT_EQ(normal.size(), QSize(size, size));
            ASSERT_EQ(disabled.size(), QSize(size, size));
            EXPECT_GT(OpaquePixels(normal), size * size / 8);
            EXPECT_FALSE(IsGrey(normal));
            EXPECT_TRUE(IsGrey(disabled));
            EXPECT_TRUE(IsLightenedCopyOf(disabled, normal));
            // Lightening towards white must raise the coverage-weighted mean brightness.
            EXPECT_GT(Brightness(disabled), Brightness(normal));
        }
    }
}

TEST(CommandIcons, EachSizeIsDrawnOnItsOwnGridAndPicturesDiffer)
{
    if (!HasSvgPlugin())
        GTEST_SKIP() << "the SVG plugin of Qt is not installed";
    QList<QImage> seen;
    for (int picture : Pictures) {
        const QIcon icon = CommandIcon(picture);
        const QImage small = Picture(icon, 16, QIcon::Normal);
        const QImage large = Picture(icon, 24, QIcon::Normal);
        // The large picture is not the small one enlarged.
        EXPECT_NE(small.scaled(24, 24), large) << picture;
        // QImage equality compares pixels, so this fails if two numbers render the same 16-pixel
        // picture.
        EXPECT_FALSE(seen.contains(small)) << picture;
        seen.append(small);
    }
}

TEST(CommandIcons, HighDensityScreensGetTheirOwnPixels)
{
    if (!HasSvgPlugin())
        GTEST_SKIP() << "the SVG plugin of Qt is not installed";
    const QPixmap pixmap = CommandIcon(2).pixmap(QSize(24, 24), 2.0);
    // A 24-point request at ratio 2 must give 48 device pixels with the ratio kept.
    EXPECT_EQ(pixmap.size(), QSize(48, 48));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
}

TEST(CommandIcons, NumbersWithoutAPictureGiveANullIcon)
{
    // Runs without the SVG check, since a null icon needs no rendering.
    for (int picture : {-1, 11, 13, 17, 30, 1000})
        EXPECT_TRUE(CommandIcon(picture).isNull()) << picture;
}

} // namespace
