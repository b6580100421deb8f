#pragma once
// Building blocks of the search dialogs: named controls, the editable combo
// boxes that carry a history, controls stacked in a group, the controls of
// the search text.

#include "EditorSearch.h"
#include "SearchSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include <functional>

// A control of type T named NAME (the form manager finds it by that name).
template <typename T>
T *NamedControl(QWidget *Parent, const char *Name, const char *Text = "")
{
    auto *control = new T(QString::fromUtf8(Text), Parent);
    control->setObjectName(QLatin1String(Name));
    return control;
}

// An editable combo box whose items are a history: typing adds nothing.
inline QComboBox *NewHistoryCombo(QWidget *Parent, const char *Name)
{
    auto *combo = new QComboBox(Parent);
    combo->setObjectName(QLatin1String(Name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(220);
    return combo;
}

// Stacks the controls GROUP holds in a column, in the order they were made.
inline void StackChildren(QGroupBox *Group)
{
    auto *column = new QVBoxLayout(Group);
    for (QObject *child : Group->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            column->addWidget(widget);
    }
    column->addStretch();
}

// What every search dialog begins with: the search text with its label and
// history, and the options group with match case, whole words and regular
// expression.
struct TSearchTextControls {
    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // search text
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // match case
    QCheckBox *CheckBox2 = nullptr; // whole words
    QCheckBox *RegexCheckBox = nullptr;
    // Names what keeps the dialog open, such as a rejected regular
    // expression; the main window passes its box.
    std::function<void(const QString &Text)> ShowError;

protected:
    // Makes them on PARENT, first of its controls.
    void MakeSearchTextControls(QWidget *Parent)
    {
        Label1 = NamedControl<QLabel>(Parent, "Label1", "Suche nach:");
        ComboBox1 = NewHistoryCombo(Parent, "ComboBox1");
        Label1->setBuddy(ComboBox1);
        GroupBox1 = NamedControl<QGroupBox>(Parent, "GroupBox1", "Optionen");
        CheckBox1 = NamedControl<QCheckBox>(GroupBox1, "CheckBox1", "Groß-/Kleinschreibung");
        CheckBox2 = NamedControl<QCheckBox>(GroupBox1, "CheckBox2", "Nur ganze Wörter");
        RegexCheckBox = NamedControl<QCheckBox>(GroupBox1, "RegexCheckBox", "Regulärer Ausdruck");
        StackChildren(GroupBox1);
    }

    // False, after naming RE2's error and its position, when the search text
    // is a regular expression RE2 rejects: the dialog then stays open.
    bool PatternAccepted() const
    {
        const int32_t mask = (CheckBox1->isChecked() ? fmMatchCase : 0) | (CheckBox2->isChecked() ? fmWholeWords : 0) |
                             (RegexCheckBox->isChecked() ? fmRegex : 0);
        const std::optional<TRegexError> error = SearchPatternError(ComboBox1->currentText(), mask);
        if (error && ShowError)
            ShowError(RegexErrorMessage(*error));
        return !error;
    }
};
