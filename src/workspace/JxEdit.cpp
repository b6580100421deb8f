#include "JxEdit.h"

#include "EditList.h"
#include "FormManager.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditForm::TEditForm(QWidget *parent)
    : QDialog(parent), Label1(new QLabel(this)), Memo1(new QPlainTextEdit(this)), FormManager1(new TFormManager(this))
{
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(QStringLiteral("Bearbeiten"));
    // A path is shown as it is, never read as markup.
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    Memo1->setFont(font);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = buttons->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1, 1);
    layout->addWidget(buttons);
    resize(600, 420);

    FormManager1->SetStrings({QStringLiteral("EditForm\t21840\tSimpleUser"),
                              QStringLiteral("OkButton\t1001\tSimpleUser"),
                              QStringLiteral("CancelButton\t1002\tSimpleUser")});
    FormManager1->Loaded();
}

bool TEditForm::LoadConfig(const QString &configFile, const QString &templateFile, QString &error)
{
    FConfigFile = configFile;
    Label1->setText(configFile);
    const bool useTemplate = !QFileInfo(configFile).isFile();
    const QString source = useTemplate ? templateFile : configFile;
    TEditList lines;
    if (!source.isEmpty() && QFileInfo(source).isFile() && !lines.LoadFromFile(source)) {
        error = lines.ErrorString();
        return false;
    }
    FFormat = lines.Format();
    // The list gives every line a CR LF; the field wants plain line feeds.
    QString text = lines.Text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Memo1->setPlainText(text);
    return true;
}

bool TEditForm::SaveConfig(QString &error)
{
    TEditList lines;
    lines.SetFormat(FFormat);
    lines.SetText(Memo1->toPlainText());
    if (!lines.SaveToFile(FConfigFile)) {
        error = lines.ErrorString();
        return false;
    }
    return true;
}
