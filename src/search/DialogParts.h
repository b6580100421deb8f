#pragma once
// Building blocks of the search dialogs: named controls, the editable combo
// boxes that carry a history, controls stacked in a group.

#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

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
