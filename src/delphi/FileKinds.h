#pragma once
// What a file is by the extension of its name: the editor's format type,
// the icons of its tab and tree node, whether it is a project file and
// whether it may be a binary form.

#include "FormatType.h"

#include <QString>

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
