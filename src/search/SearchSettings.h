#pragma once
// The search settings shared by the find, replace and find-in-files dialogs
// for the whole run of the program: one object, owned by the main window.
// The dialogs read them from the settings store when they are created and
// write them back when they are destroyed.

#include <QString>

#include <cstdint>

class TFormManager;

// The bits of FindMask.
inline constexpr int32_t fmReplaceAll = 0x001; // closed with "Alles Ersetzen"
inline constexpr int32_t fmSelection = 0x002;  // range: the selection
inline constexpr int32_t fmConfirm = 0x010;    // ask before each replacement
inline constexpr int32_t fmBackward = 0x020;   // stored only: any mask without fmForward searches backward
inline constexpr int32_t fmForward = 0x040;
inline constexpr int32_t fmFromCursor = 0x080; // replace from the cursor, not from the start
inline constexpr int32_t fmMatchCase = 0x100;
inline constexpr int32_t fmWholeWords = 0x200;
inline constexpr int32_t fmRegex = 0x400; // the find text is a regular expression

struct TFindInFilesSettings {
    QString Text;
    bool LowerUpper = false; // match case
    bool WholeWords = false;
    bool Regex = false; // the text is a regular expression
    bool SearchInProject = true;
    bool SearchInDirectory = false;
    QString FileFilters;
    QString Directory;
    bool SearchInSubDirectories = true;

    // Missing values take the defaults above, not the values held now.
    void Read(const TFormManager &Manager);
    void Write(const TFormManager &Manager) const;
};

struct TSearchSettings {
    QString FindText;
    QString ReplaceText;
    int32_t FindMask = fmForward | fmFromCursor;
    TFindInFilesSettings FindInFiles;
};

// The history files of the search dialogs' combo boxes.
inline const QString FindHistoryFile = QStringLiteral("jxfind.dat");
inline const QString ReplaceHistoryFile = QStringLiteral("jxrplc.dat");
inline const QString FindInFilesHistoryFile = QStringLiteral("jxfindfiles.dat");
inline const QString FilterHistoryFile = QStringLiteral("jxfindfilesfilters.dat");
inline const QString DirectoryHistoryFile = QStringLiteral("jxfindfilesdirectories.dat");
