/*
 * Builds the "Suchen" dialog on TSearchDialog: the two option group boxes take rows 1 and 2 across
 * both grid columns, OK accepts and Abbruch rejects.
 */
#include "JxFind.h"

#include "DialogParts.h"
#include "FormTable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

TFindForm::TFindForm(TSearchSettings &Settings, TFormContext &Context, QWidget *Parent)
    : TSearchDialog(Settings, Context, QStringLiteral("FindForm"), Parent)
{
    setWindowTitle(QStringLiteral("Suchen"));
    Grid()->addWidget(GroupBox1, 1, 0, 1, 2);
    Grid()->addWidget(GroupBox2, 2, 0, 1, 2);
    Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Ok"));
    Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Abbruch"));
    // As the default button of a QDialog, OK is also triggered by Enter.
    Button1->setDefault(true);
    NeedSearchText(Button1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Each object name is paired with the number of its text; Finish receives that table.
    Finish(TextEntries({{"FindForm", 21300}, {"Label1", 21301}, {"GroupBox1", 21302}, {"CheckBox1", 21303},
                        {"CheckBox2", 21404}, {"RegexCheckBox", 21422}, {"GroupBox2", 21305}, {"RadioButton1", 21306},
                        {"RadioButton2", 21307}, {"Button1", 1001}, {"Button2", 1002}}));
}
