/*
 * Sorts files by extension, compared in upper case, into format types, tab and tree icons and
 * new-item kinds, and makes captions for new pages. NewItemKinds lists what the "Neu" dialog
 * creates, each with its word, picture number, extension and format type.
 */
#include "FileKinds.h"

#include "LangStr.h"
#include "PathUtils.h"

namespace {

bool ExtensionIn(const QString &fileName, std::initializer_list<const char *> extensions)
{
    // UpperExtension gives the extension in upper case with its dot, the form the lists passed in
    // use.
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
    // Form and project files take the Pascal type and .DPROJ the web type; anything else, .TXT
    // included, is text.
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
    // Only .PAS counts as a unit tab; .INC falls through to fiOther.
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
    return IsTextFile(fileName) ? fiText : fiUnit;
}

TFileIcon FormNodeIcon(const QString &unitCaption)
{
    // Goes by the unit's caption, not the form's name, so a form under a .txt unit gets the
    // text-form picture.
    return IsTextFile(unitCaption) ? fiTextForm : fiForm;
}

const std::array<TNewItemKind, 4> &NewItemKinds()
{
    static const std::array<TNewItemKind, 4> kinds{{
        {"Pas", 0, ".pas", ftPas},
        {"Dfm", 1, ".dfm", ftPas},
        {"Fmx", 1, ".fmx", ftPas},
        {"Txt", 2, ".txt", ftTxt},
    }};
    return kinds;
}

QString NewItemCaption(const TNewItemKind &kind)
{
    // The kind's word, a hyphen and the word for file: "Pas-Datei" by default.
    return QLatin1String(kind.word) + QLatin1Char('-') + GetLangStr(21602, QStringLiteral("Datei"));
}

QString NewPageCaption(const QStringList &captions, const QString &extension)
{
    const QString stem = GetLangStr(20522, QStringLiteral("Unbenannt"));
    // Tries 1, 2, and so on until a caption is free, ignoring case: with "unbenannt1.PAS" taken
    // and extension ".pas", "Unbenannt2.pas" is returned; the loop ends because CAPTIONS is
    // finite.
    for (qsizetype number = 1;; ++number) {
        const QString caption = stem + QString::number(number) + extension;
        if (!captions.contains(caption, Qt::CaseInsensitive))
            return caption;
    }
}
