/*
 * Holds the process-wide options and moves them between these variables and the form manager's
 * stored options. The read functions run at start-up, and the write functions store the same keys
 * back.
 */
#include "JxVariables.h"

#include "FormManager.h"
#include "JxOptions.h"
#include "ViewHost.h"

QString CompareProgram;
QString CompilerProgram;
bool CompilerConfig = false;

bool ReadOnlyLoad = false;
int32_t HorzCharCount = 0;
QString FontName = QStringLiteral("Courier New");
int32_t FontSize = 10;
bool ShowLineNumbers = false;

TEditFrame *CurrentFrame = nullptr;
QStringList RecentFiles;

TEditorSettings CurrentEditorSettings()
{
    // Field order must match TEditorSettings.
    return {ReadOnlyLoad, HorzCharCount, FontName, FontSize};
}

void ReadEditorOptions(const TFormManager &manager)
{
    // A missing stored value means true here, although the variable itself starts false.
    ReadOnlyLoad = manager.ReadOption(QStringLiteral("ReadOnlyLoad"), true);
    const int32_t charCount = manager.ReadOption(QStringLiteral("HorzCharCount"), int32_t{1024});
    // A value outside what the options dialog allows is damaged and reads as the default.
    const bool allowed = charCount >= TOptionsForm::MinCharCount && charCount <= TOptionsForm::MaxCharCount;
    // A damaged value falls back to 1024. For example, 0 or a huge value both read as 1024.
    HorzCharCount = allowed ? charCount : 1024;
    // The current value is the default, so a missing entry keeps "Courier New" and 10.
    FontName = manager.ReadOption(QStringLiteral("FontName"), FontName);
    FontSize = manager.ReadOption(QStringLiteral("FontSize"), FontSize);
    ShowLineNumbers = manager.ReadOption(QStringLiteral("ShowLineNumbers"), false);
}

void WriteEditorOptions(const TFormManager &manager)
{
    manager.WriteOption(QStringLiteral("ReadOnlyLoad"), ReadOnlyLoad);
    manager.WriteOption(QStringLiteral("HorzCharCount"), HorzCharCount);
    manager.WriteOption(QStringLiteral("FontName"), FontName);
    manager.WriteOption(QStringLiteral("FontSize"), FontSize);
    manager.WriteOption(QStringLiteral("ShowLineNumbers"), ShowLineNumbers);
}

void ReadToolOptions(const TFormManager &manager)
{
    CompareProgram = manager.ReadOption(QStringLiteral("CompareProgram"), QString());
    CompilerProgram = manager.ReadOption(QStringLiteral("CompilerProgram"), QString());
    CompilerConfig = manager.ReadOption(QStringLiteral("CompilerConfig"), false);
}

void WriteToolOptions(const TFormManager &manager)
{
    manager.WriteOption(QStringLiteral("CompareProgram"), CompareProgram);
    manager.WriteOption(QStringLiteral("CompilerProgram"), CompilerProgram);
    manager.WriteOption(QStringLiteral("CompilerConfig"), CompilerConfig);
}
