#pragma once
// The main window's command list: one named action per command, shared by
// the menus, the tool bar and the context menus, so that caption, picture,
// shortcut and state are the same everywhere.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

class QAction;
class QObject;

struct TCommandDef {
    const char *Name;     // the action's object name, e.g. "NewAction1"
    const char *Caption;  // German caption, the text when no library has one
    const char *Hint;     // German hint; empty for none
    const char *Shortcut; // portable key sequence texts, separated by "; "; empty for none
    int Picture;          // number in the command pictures; -1 for none
    int32_t StringId;     // the caption's string id
};

std::span<const TCommandDef> CommandList();

// Creates every command as a child action of OWNER, named after it; the
// commands that switch something are checkable.
QHash<QString, QAction *> CreateCommands(QObject *owner);

// The form manager's table lines for the commands' captions.
QStringList CommandTextEntries();
