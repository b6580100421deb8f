#include "JxFind.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

TFindForm::TFindForm(TSearchSettings &Settings, QWidget *Parent)
    : TSearchDialog(Settings, QStringLiteral("FindForm"), Parent)
{
    setWindowTitle(QStringLiteral("Suchen"));
    Grid()->addWidget(GroupBox1, 1, 0, 1, 2);
    Grid()->addWidget(GroupBox2, 2, 0, 1, 2);
    Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Ok"));
    Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Abbruch"));
    Button1->setDefault(true);
    NeedSearchText(Button1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Finish({QStringLiteral("FindForm\t21300\tSimpleUser"), QStringLiteral("Label1\t21301\tSimpleUser"),
            QStringLiteral("GroupBox1\t21302\tSimpleUser"), QStringLiteral("CheckBox1\t21303\tSimpleUser"),
            QStringLiteral("CheckBox2\t21404\tSimpleUser"), QStringLiteral("GroupBox2\t21305\tSimpleUser"),
            QStringLiteral("RadioButton1\t21306\tSimpleUser"), QStringLiteral("RadioButton2\t21307\tSimpleUser"),
            QStringLiteral("Button1\t1001\tSimpleUser"), QStringLiteral("Button2\t1002\tSimpleUser")});
}
