/*
 * Classifies a file by the extension of its name to pick the editor format, the tab icon and the
 * tree-node icons. Each function compares the extension that UpperExtension returns with
 * upper-case literals that start with a dot.
 */
#include "FileKinds.h"

#include "PathUtils.h"

namespace {

// True when the extension equals one of EXTENSIONS. An empty list gives false.
bool ExtensionIn(const QString &fileName, std::initializer_list<const char *> extensions)
{
    const QString extension = UpperExtension(fileName);
    for (const char *candidate : extensions) {
        if (extension == QLatin1String(candidate))
            return true;
    }
    return false;
}

bool IsTextFile(const QString &fileName)
{
    return UpperExtension(fileName) == QLatin1String(".TXT");
}

} // namespace

TFormatType FormatTypeOf(const QString &fileName)
{
    // Form and project files count as Pascal here as well, so they get the Pascal format rather
    // than plain text.
    if (ExtensionIn(fileName, {".PAS", ".INC", ".DFM", ".FMX", ".DPR", ".DPK"}))
        return ftPas;
    if (ExtensionIn(fileName, {".HTM", ".HTML", ".CSS", ".PHP", ".DPROJ"}))
        return ftWeb;
    return ftTxt;
}

bool IsFormFile(const QString &fileName)
{
    return ExtensionIn(fileName, {".DFM", ".FMX"});
}

bool IsProjectFile(const QString &fileName)
{
    return ExtensionIn(fileName, {".DPR", ".DPK"});
}

TFileIcon TabIconOf(const QString &name)
{
    // .PAS is tested first. A name that matches none of the lists falls to fiOther, including a
    // caption with no extension.
    if (ExtensionIn(name, {".PAS"}))
        return fiUnit;
    if (IsFormFile(name))
        return fiForm;
    if (IsProjectFile(name))
        return fiProject;
    return fiOther;
}

TFileIcon UnitNodeIcon(const QString &fileName)
{
    // Only .TXT picks the text icon; every other extension, known or not, gets fiUnit.
    return IsTextFile(fileName) ? fiText : fiUnit;
}

TFileIcon FormNodeIcon(const QString &unitCaption)
{
    // The caption of the parent unit node decides, not the form's own file name.
    return IsTextFile(unitCaption) ? fiTextForm : fiForm;
}
