/*
 * Builds the main window's command actions from one table: caption, hint, shortcuts and icon for
 * each entry, keyed by name. A second list makes the toggling commands checkable. The table also
 * feeds CommandList for callers and CommandTextEntries, which pairs each name with its string id.
 */
#include "MainCommands.h"

#include "CommandIcons.h"
#include "FormTable.h"

#include <QAction>
#include <QKeySequence>

namespace {

// Fields: name, caption, hint, shortcut, picture index and string id. An empty hint falls back to
// the caption. A picture of -1 means no icon. Several shortcuts are separated by "; ".
const TCommandDef Commands[] = {
    {"NewAction1", "Neu", "Neu", "Ctrl+N", 0, 20001},
    {"OpenAction1", "Öffnen...", "Öffnen...", "Ctrl+O", 12, 20002},
    {"OpenProjectAction1", "Projekt öffnen...", "Projekt öffnen...", "", 1, 20003},
    {"OpenFileAction1", "Öffnen", "", "", -1, 20229},
    {"SaveAction1", "Speichern", "Speichern", "Ctrl+S", 2, 20004},
    {"SaveAsAction1", "Speichern unter...", "Speichern unter...", "", -1, 20005},
    {"SaveAllAction1", "Alles speichern", "Alles speichern", "", 3, 20007},
    {"ClosePageAction1", "Seite schließen", "Schließen", "Ctrl+W; Ctrl+F4", -1, 20015},
    {"CloseOtherPagesAction1", "Alle anderen Seiten schließen", "", "", -1, 20016},
    {"CloseAllPagesAction1", "Alle Seiten schließen", "", "", -1, 20017},
    {"CloseAllAction1", "Alles schließen", "Alles schließen", "", -1, 20011},
    {"PrintAction1", "Drucken...", "Drucken...", "Ctrl+P", 4, 20012},
    {"QuitAction1", "Beenden", "Beenden", "", -1, 20013},
    {"UndoAction1", "Rückgängig", "Rückgängig", "Ctrl+Z", 9, 20026},
    {"RedoAction1", "Wiederholen", "", "Ctrl+Y; Ctrl+Shift+Z", 10, 20027},
    {"CutAction1", "Ausschneiden", "Ausschneiden", "Ctrl+X", 5, 20028},
    {"CopyAction1", "Kopieren", "Kopieren", "Ctrl+C", 6, 20029},
    {"PasteAction1", "Einfügen", "Einfügen", "Ctrl+V", 7, 20030},
    {"DeleteAction1", "Löschen", "Löschen", "Ctrl+Del", 8, 20031},
    {"SelectAllAction1", "Alles markieren", "Alles markieren", "", -1, 20032},
    {"ReadOnlyAction1", "Nur Lesen", "Nur Lesen", "", 20, 20033},
    {"FindAction1", "Suchen...", "Suchen...", "Ctrl+F", 18, 20034},
    {"FindContinueAction1", "Weitersuchen", "Weitersuchen", "F3", -1, 20035},
    {"ReplaceAction1", "Ersetzen...", "Ersetzen...", "Ctrl+R", 19, 20036},
    {"GotoLineAction1", "Gehe zu Zeile…", "", "Ctrl+G", -1, 20038},
    {"GotoDeclarationAction1", "Gehe zu Deklaration", "", "F12", -1, 22800},
    {"NavigateBackAction1", "Zurück", "", "Alt+Left", -1, 22801},
    {"NavigateForwardAction1", "Vorwärts", "", "Alt+Right", -1, 22802},
    {"FindInFilesAction1", "In Dateien suchen...", "", "", 22, 20037},
    {"DeleteFindListAction1", "Suchliste löschen", "", "", -1, 21405},
    {"CountLinesAction1", "Zeilen zählen...", "", "", -1, 21846},
    {"ToolsAction1", "Werkzeuge", "Werkzeuge", "", 14, 20051},
    {"ManagerAction1", "Verwaltung", "Verwaltung", "", 21, 20052},
    {"LineNumbersAction1", "Zeilennummern", "Zeilennummern", "", -1, 20236},
    {"DualViewAction1", "Dual-Anzeige", "", "", 23, 21800},
    {"FindListAction1", "Suchliste", "", "", -1, 20053},
    {"LeftDualFileAction1", "Linke Datei für Dual-Anzeige wählen", "", "", 24, 21801},
    {"RightDualFileAction1", "Dual-Anzeige mit %s", "", "", 25, 21802},
    {"LeftCompareFileAction1", "Linke Datei für Dateivergleich wählen", "", "", 26, 21820},
    {"RightCompareFileAction1", "Dateivergleich mit %s", "", "", 27, 21821},
    {"PopupFileAction1", "Popup Fenster öffnen", "", "", -1, 21853},
    {"CompileAction1", "Kompilieren...", "", "", 28, 21831},
    {"StopAction1", "Abbrechen", "", "", -1, 21861},
    {"NextMessageAction1", "Nächste Meldung", "", "F8", -1, 21862},
    {"PreviousMessageAction1", "Vorherige Meldung", "", "Shift+F8", -1, 21863},
    {"MessagesAction1", "Meldungen", "", "", -1, 21860},
    {"OptionsAction1", "Optionen...", "Optionen...", "", 16, 20176},
    {"StayOnTopAction1", "Immer im Vordergrund", "Immer im Vordergrund", "", 29, 20181},
    {"ContentAction1", "Inhalt", "Inhalt", "", 15, 20201},
    {"InfoAction1", "Info...", "Info...", "", -1, 20202},
};

// Commands that switch something on or off. Their menu entries show the
// check mark instead of the picture, which could not show the state.
const char *const CheckableCommands[] = {"ReadOnlyAction1", "ToolsAction1",  "ManagerAction1",
                                         "LineNumbersAction1", "FindListAction1", "MessagesAction1",
                                         "StayOnTopAction1"};

} // namespace

std::span<const TCommandDef> CommandList()
{
    // A view over the static table; it stays valid for the whole program.
    return Commands;
}

QHash<QString, QAction *> CreateCommands(QObject *owner)
{
    QHash<QString, QAction *> actions;
    for (const TCommandDef &command : Commands) {
        // Captions are UTF-8 because they contain umlauts and "ß".
        auto *action = new QAction(QString::fromUtf8(command.Caption), owner);
        const QString name = QString::fromLatin1(command.Name);
        action->setObjectName(name);
        // For example, "Gehe zu Zeile…" has no hint, so its caption becomes the tool tip.
        action->setToolTip(QString::fromUtf8(*command.Hint ? command.Hint : command.Caption));
        if (*command.Shortcut)
            action->setShortcuts(
                QKeySequence::listFromString(QString::fromLatin1(command.Shortcut), QKeySequence::PortableText));
        if (command.Picture >= 0)
            action->setIcon(CommandIcon(command.Picture));
        actions.insert(name, action);
    }
    for (const char *name : CheckableCommands) {
        // Each checkable name must also appear in Commands, because value() returns null for a
        // missing key.
        QAction *action = actions.value(QLatin1String(name));
        action->setCheckable(true);
        // The menu then shows the check mark instead of the icon.
        action->setIconVisibleInMenu(false);
    }
    return actions;
}

QStringList CommandTextEntries()
{
    // One entry per command, in table order, pairing its name with its string id.
    QStringList entries;
    for (const TCommandDef &command : Commands)
        entries << TextEntry(QLatin1String(command.Name), command.StringId);
    return entries;
}
