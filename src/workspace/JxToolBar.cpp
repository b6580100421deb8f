// The main window's tool bar: flat buttons for the most used commands, the
// open button with its recent-files drop-down, separators between groups.
#include "JxMain.h"

#include "FlatButtonPanel.h"
#include "FlatDropDown.h"
#include "FlatSpeedButton.h"
#include "FlatSplitButton.h"

#include <QAction>
#include <QMenu>

namespace {

// Colours of the buttons' hot and pressed states, $00BBGGRR values.
const QColor SelDown(0x9E, 0xB5, 0xE4);  // 14988702
const QColor SelFrame(0x74, 0x95, 0xD8); // 14194036
const QColor SelBack(0xC6, 0xD2, 0xEF);  // 15717318
const QColor PanelColor(0xB9, 0xD1, 0xEA);

// Left to right; "-" is a separator, "OpenAction1" the drop-down button.
const char *const ToolBarEntries[] = {
    "NewAction1", "-", "OpenProjectAction1", "OpenAction1", "SaveAction1", "SaveAllAction1", "-", "PrintAction1", "-",
    "CutAction1", "CopyAction1", "PasteAction1", "DeleteAction1", "UndoAction1", "RedoAction1", "-", "FindAction1",
    "ReplaceAction1", "-", "FindInFilesAction1", "-", "StayOnTopAction1"};

} // namespace

void TMainForm::CreateToolBar()
{
    FlatButtonPanel1 = new TFlatButtonPanel(this);
    FlatButtonPanel1->setObjectName(QStringLiteral("FlatButtonPanel1"));
    FlatButtonPanel1->SetColor(PanelColor);
    FlatButtonPanel1->SetShowGrip(true);
    FlatButtonPanel1->setFixedHeight(38);
    // The panel lines its buttons up by position; each new one is placed
    // after the last, so that the order of the list holds.
    int x = 0;
    for (const char *entry : ToolBarEntries) {
        const QLatin1String name(entry);
        if (name == QLatin1String("-")) {
            auto *separator = new TFlatSplitButton(FlatButtonPanel1);
            separator->setGeometry(x, 1, 8, 36);
            x += 8;
            continue;
        }
        TFlatSpeedButton *button = nullptr;
        if (name == QLatin1String("OpenAction1")) {
            auto *dropDown = new TFlatDropDown(FlatButtonPanel1);
            dropDown->resize(58, 36);
            dropDown->SetDropDownPopup(FRecentMenu);
            button = dropDown;
        } else {
            button = new TFlatSpeedButton(FlatButtonPanel1);
            button->resize(42, 36);
        }
        button->move(x, 1);
        x += button->width();
        button->setObjectName(QString(name).replace(QLatin1String("Action1"), QLatin1String("Button")));
        button->SetSelDown(SelDown);
        button->SetSelFrame(SelFrame);
        button->SetSelBack(SelBack);
        button->SetAction(Action(name));
    }
    FlatButtonPanel1->SetButtonAlign(true);
    ShowStayOnTop();
    // "Wiederholen" carries no hint on the bar.
    if (auto *redo = FlatButtonPanel1->findChild<TFlatSpeedButton *>(QStringLiteral("RedoButton")))
        redo->setToolTip(QString());
}

void TMainForm::ShowStayOnTop()
{
    // The button stands out in the pressed colour while the window stays
    // on top, and shows the panel's colour otherwise.
    if (auto *button = FlatButtonPanel1->findChild<TFlatSpeedButton *>(QStringLiteral("StayOnTopButton")))
        button->SetColor(StaysOnTop() ? SelDown : PanelColor);
}

void TMainForm::SetToolBarVisible(bool visible)
{
    FlatButtonPanel1->setVisible(visible);
    Action(QStringLiteral("ToolsAction1"))->setChecked(visible);
}

bool TMainForm::ToolBarVisible() const
{
    return !FlatButtonPanel1->isHidden();
}
