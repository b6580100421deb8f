#pragma once
// Titles and filters of the open, open-project and save-as dialogs, rebuilt
// from the string table each time a dialog opens, and the name a save-as
// answer stands for. Filters are in Qt's form: one entry per file kind,
// "Description (*.a *.b)", joined by ";;".

#include <QString>
#include <QStringList>

QString OpenFileTitle();
QStringList OpenFileFilters();
// The open dialog of the view windows, which show project files as text too.
QStringList ViewOpenFilters();
QString OpenProjectTitle();
QStringList OpenProjectFilters();
QString SaveAsTitle();
// One filter for each kind of file the program opens, then "all files".
QStringList SaveAsFilters();

// The number of the "all files" filter, the last of SaveAsFilters().
int SaveAsAllFilesFilter();

// The filters as one string for the Qt file dialogs.
QString JoinFilters(const QStringList &filters);

// The extension, with its dot, that a name typed without one takes under
// save-as filter NUMBER (counted from 1): the first of its patterns. Empty
// for "all files" and any other number.
QString SaveAsFilterExtension(int number);

// The save-as filter to preset for a page named NAME: the filter of its
// kind, or LAST (the filter chosen last) when its extension names none;
// "all files" when LAST is none either.
int SaveAsPreset(const QString &name, int last);

// The number (counted from 1) of FILTER among SaveAsFilters(), or 0.
int SaveAsFilterNumber(const QString &filter);

// The name a save goes to when TYPED was given with filter NUMBER chosen:
// TYPED itself when it has an extension, else TYPED with the filter's.
QString SaveAsFileName(const QString &typed, int number);
