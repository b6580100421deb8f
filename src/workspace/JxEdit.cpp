/*
 * Builds the configuration editor: a plain-text path label above an unwrapped monospaced text
 * field and OK/Cancel buttons. Text moves between the field and a file through TEditList, and the
 * loaded file's format is kept for writing back. LoadConfig sets the file that SaveConfig writes,
 * so it must be called first.
 */
#include "JxEdit.h"

#include "DialogButtons.h"
#include "EditList.h"
#include "FileErrorText.h"
#include "FormManager.h"
#include "FormTable.h"
#include "TabOrder.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditForm::TEditForm(TFormContext &context, QWidget *parent)
    : QDialog(parent), Label1(new QLabel(this)), TextBox(new QPlainTextEdit(this)), FormManager(new TFormManager(this, context))
{
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(QStringLiteral("Bearbeiten"));
    // A path is shown as it is, never read as markup.
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextBox->setObjectName(QStringLiteral("Memo1"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    // A fixed pixel size keeps the text the same size on every screen; both scroll bars stay
    // visible.
    font.setPixelSize(13);
    TextBox->setFont(font);
    TextBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    const TDialogButtons buttons = AddOkCancelButtons(this, "OkButton", "CancelButton");
    OkButton = buttons.Ok;
    CancelButton = buttons.Cancel;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(TextBox, 1);
    layout->addWidget(buttons.Box);
    // The tab order follows the layout, so it is set after every widget has been added.
    SetTabOrderByLayout(this);
    resize(600, 420);

    // The texts are given by object name and string number; Loaded applies them.
    FormManager->SetStrings(TextEntries({{"EditForm", 21840}, {"OkButton", 1001}, {"CancelButton", 1002}}));
    FormManager->Loaded();
}

bool TEditForm::LoadConfig(const QString &configFile, const QString &templateFile, QString &error)
{
    FConfigFile = configFile;
    Label1->setText(configFile);
    // The template is used only when the configuration is not an existing file.
    const bool useTemplate = !QFileInfo(configFile).isFile();
    const QString source = useTemplate ? templateFile : configFile;
    TEditList lines;
    // A missing or empty source is not an error: the list stays empty with its default format.
    if (!source.isEmpty() && QFileInfo(source).isFile() && !lines.LoadFromFile(source)) {
        error = FileErrorText(lines.Error());
        return false;
    }
    // The format is kept even when it comes from the template, so saving writes the template's
    // encoding and line breaks.
    FFormat = lines.Format();
    // The list gives every line a CR LF; the field wants plain line feeds.
    QString text = lines.Text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    TextBox->setPlainText(text);
    return true;
}

bool TEditForm::SaveConfig(QString &error)
{
    TEditList lines;
    lines.SetFormat(FFormat);
    // The field's plain line feeds go back into the list, which writes them in FFormat.
    lines.SetText(TextBox->toPlainText());
    // FConfigFile comes from LoadConfig; without that call it is empty.
    if (!lines.SaveToFile(FConfigFile)) {
        error = FileErrorText(lines.Error());
        return false;
    }
    return true;
}
