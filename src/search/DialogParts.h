#pragma once
// Building blocks of the search dialogs: named controls, the editable combo
// boxes that carry a history, and the form manager's table of texts.

#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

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

// The form manager's table lines "Name\tStringId\tSimpleUser".
inline QStringList TextEntries(std::initializer_list<std::pair<const char *, int>> Controls)
{
    QStringList lines;
    for (const auto &[name, id] : Controls)
        lines << QStringLiteral("%1\t%2\tSimpleUser").arg(QLatin1String(name)).arg(id);
    return lines;
}
