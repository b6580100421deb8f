#include "CommandIcons.h"

#include <QImageReader>
#include <QPixmap>

#include <array>

// A resource compiled into a static library must be registered by hand, and
// only from the global namespace.
static void RegisterCommandIcons()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(CommandIcons);
        return true;
    }();
    (void)registered;
}

namespace {

// Indexed by picture number; the numbers the command list leaves out are empty.
constexpr std::array<const char *, 30> PictureNames = {
    "0-new", "1-openproject", "2-save", "3-saveall", "4-print", "5-cut", "6-copy", "7-paste",
    "8-delete", "9-undo", "10-redo", nullptr, "12-open", nullptr, "14-toolbar", "15-help",
    "16-options", nullptr, "18-find", "19-replace", "20-readonly", "21-manager",
    "22-findinfiles", "23-dualview", "24-dualleft", "25-dualright", "26-compareleft",
    "27-compareright", "28-compile", "29-stayontop"};

// The two grids the pictures are drawn on: menus and tool bar.
constexpr std::array<int, 2> GridSizes = {16, 24};

// High-density screens get each grid at twice the size rather than an
// enlarged copy of the small one.
constexpr std::array<int, 2> PixelRatios = {1, 2};

QImage Render(const QString &file, int pixels)
{
    QImageReader reader(file);
    reader.setScaledSize(QSize(pixels, pixels));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Grey, and lifted towards white so that a disabled picture recedes but keeps
// its shape; the transparency stays as drawn.
QImage Greyed(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            const int light = grey + (255 - grey) * 9 / 20;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    return image;
}

void AddGrid(QIcon &icon, const QString &file, int grid)
{
    for (int ratio : PixelRatios) {
        const QImage image = Render(file, grid * ratio);
        if (image.isNull())
            continue;
        QPixmap normal = QPixmap::fromImage(image);
        QPixmap disabled = QPixmap::fromImage(Greyed(image));
        normal.setDevicePixelRatio(ratio);
        disabled.setDevicePixelRatio(ratio);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(disabled, QIcon::Disabled);
    }
}

} // namespace

QIcon CommandIcon(int picture)
{
    if (picture < 0 || picture >= int(PictureNames.size()) || !PictureNames[picture])
        return {};
    RegisterCommandIcons();
    QIcon icon;
    for (int grid : GridSizes)
        AddGrid(icon, QStringLiteral(":/commandicons/%1-%2.svg")
                          .arg(QLatin1String(PictureNames[picture]))
                          .arg(grid),
                grid);
    return icon;
}
