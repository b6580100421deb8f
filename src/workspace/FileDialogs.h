#pragma once
// Titles and filters of the open, open-project and save-as dialogs, rebuilt
// from the string table each time a dialog opens, and the extension that
// each save-as filter forces. Filters are in Qt's form: one entry per file
// kind, "Description (*.a *.b)", joined by ";;".

#include <QString>
#include <QStringList>

QString OpenFileTitle();
QStringList OpenFileFilters();
// The open dialog of the view windows, which show project files as text too.
QStringList ViewOpenFilters();
QString OpenProjectTitle();
QStringList OpenProjectFilters();
QString SaveAsTitle();
QStringList SaveAsFilters();

// The filters as one string for the Qt file dialogs.
QString JoinFilters(const QStringList &filters);

// The extension that save-as filter NUMBER (1 to 6) forces, with its dot;
// empty for any other number.
QString SaveAsFilterExtension(int number);

// The save-as filter to preset for a page captioned CAPTION (1 to 6), or 0
// when its extension names none and the dialog keeps its last filter.
int SaveAsFilterFor(const QString &caption);

// The number (1 to 6) of FILTER among SaveAsFilters(), or 0.
int SaveAsFilterNumber(const QString &filter);
