#pragma once
// What the workspace makes of a file by the extension of its name: the
// editor's format type, the icons of its tab and tree node, whether it may
// be a binary form, and the kinds of new pages.

#include "FormatType.h"

#include <QString>
#include <QStringList>

#include <array>

// The pictures of both icon sets, by number.
enum TFileIcon : int {
    fiRoot = 0,
    fiProject = 1,
    fiUnit = 2,
    fiText = 3,
    fiForm = 4,
    fiTextForm = 5, // a form file under a text-file node
    fiReadOnly = 6,
    fiOther = 7,
};
inline constexpr int FileIconCount = 8;

// The format type for the extension of FILENAME: Pascal for ".PAS", ".INC",
// ".DFM", ".FMX", ".DPR", ".DPK", web for ".HTM", ".HTML", ".CSS", ".PHP", ".DPROJ",
// plain text for anything else.
TFormatType FormatTypeOf(const QString &fileName);

// Whether FILENAME is a form file (".DFM" or ".FMX"), which may be binary.
bool IsFormFile(const QString &fileName);

// Whether FILENAME is a project file (".DPR" or ".DPK").
bool IsProjectFile(const QString &fileName);

// The tab icon for NAME: the file name, or the tab caption of an unnamed page.
TFileIcon TabIconOf(const QString &name);

// The tree icon of a unit node: text files and other units differ.
TFileIcon UnitNodeIcon(const QString &fileName);

// The tree icon of a form node under the unit node captioned UNITCAPTION.
TFileIcon FormNodeIcon(const QString &unitCaption);

// One entry of the "Neu" dialog.
struct TNewItemKind {
    const char *word;      // "Pas", "Dfm", "Fmx", "Txt"
    int picture;           // the dialog's picture number
    const char *extension; // of the new page, with its dot
    TFormatType formatType;
};

// The kinds in list order.
const std::array<TNewItemKind, 4> &NewItemKinds();

// The list caption of KIND: its word, "-" and the text for "Datei".
QString NewItemCaption(const TNewItemKind &kind);

// "Unbenannt" with the smallest number from 1 upwards and EXTENSION that is
// not yet one of CAPTIONS (compared without regard to case).
QString NewPageCaption(const QStringList &captions, const QString &extension);
