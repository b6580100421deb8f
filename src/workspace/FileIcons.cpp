/*
 * Hands out the file pictures from a resource registered on first use: the index picks the
 * picture's name and the set picks its folder, "project" or "other", in the resource path.
 */
#include "FileIcons.h"

#include <array>

// A resource compiled into a static library must be registered by hand, and
// only from the global namespace.
static void RegisterFileIcons()
{
    // The static local runs the registration only on the first call, whichever function makes it.
    static const bool registered = [] {
        Q_INIT_RESOURCE(FileIcons);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr std::array<const char *, FileIconCount> IconNames = {
    "0-root", "1-project", "2-unit", "3-text", "4-form", "5-textform", "6-readonly", "7-file"};

} // namespace

QIcon FileIcon(TIconSet set, int index)
{
    if (index < 0 || index >= FileIconCount)
        return {};
    RegisterFileIcons();
    // The read-only marker is taken from the project folder whichever set was asked for.
    const bool project = set == TIconSet::Project || index == fiReadOnly;
    return QIcon(QStringLiteral(":/fileicons/icons/%1/%2.svg")
                     .arg(project ? QLatin1String("project") : QLatin1String("other"))
                     .arg(QLatin1String(IconNames[index])));
}

QIcon NewItemPicture(int picture)
{
    // Picture 0 is the unit, 1 the form and 2 the text, matching the picture numbers in
    // NewItemKinds.
    constexpr std::array<TFileIcon, 3> pictures = {fiUnit, fiForm, fiText};
    if (picture < 0 || picture >= int(pictures.size()))
        return {};
    return FileIcon(TIconSet::Project, pictures[picture]);
}
