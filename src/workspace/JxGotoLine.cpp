/*
 * A modal dialog with a label, a spin box and OK/Cancel buttons that asks for a line number. The
 * constructor limits the range to the page's line count, starts at the current line and sets its
 * texts through a TFormManager. The caller reads the result through LineNumber once the dialog has
 * been accepted.
 */
#include "JxGotoLine.h"

#include "DialogButtons.h"
#include "FormManager.h"
#include "FormTable.h"
#include "LangStr.h"
#include "TabOrder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TGotoLineForm::TGotoLineForm(int Current, int Count, TFormContext &Context, QWidget *Parent)
    : QDialog(Parent), Label1(new QLabel(this)), LineEdit1(new QSpinBox(this)), FormManager(new TFormManager(this, Context))
{
    setObjectName(QStringLiteral("GotoLineForm"));
    setWindowTitle(QStringLiteral("Gehe zu Zeile"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(LineEdit1);
    LineEdit1->setObjectName(QStringLiteral("LineEdit1"));
    // Keeps the range valid for an empty page: with Count 0 the range is 1 to 1.
    const int count = std::max(1, Count);
    LineEdit1->setRange(1, count);
    // Keeps the start value inside the range. For example, Current 500 with Count 120 starts at
    // 120, and Current 0 starts at 1.
    LineEdit1->setValue(std::clamp(Current, 1, count));
    LineEdit1->setMinimumWidth(160);

    const TDialogButtons buttons = AddOkCancelButtons(this, "OkButton", "CancelButton");
    OkButton = buttons.Ok;
    OkButton->setDefault(true);
    CancelButton = buttons.Cancel;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(LineEdit1);
    layout->addWidget(buttons.Box);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must follow the adding of the widgets, because the tab order is taken from the layout.
    SetTabOrderByLayout(this);

    FormManager->SetStrings(TextEntries({{"GotoLineForm", 20039}, {"OkButton", 1001}, {"CancelButton", 1002}}));
    FormManager->Loaded();
    // Set after the string table, with the clamped count put into the %d, so Count 0 still reads
    // "1 bis 1".
    Label1->setText(FormatLangStr(GetLangStr(20040, QStringLiteral("Zeilennummer (1 bis %d):")),
                                  {QString::number(count)}));
    // The value is selected, so typing replaces it rather than adding digits.
    LineEdit1->selectAll();
    LineEdit1->setFocus();
}

int TGotoLineForm::LineNumber() const
{
    return LineEdit1->value();
}
