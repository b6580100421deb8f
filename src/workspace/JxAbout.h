#pragma once
// The about box: the program's name, its version and which language library
// is in use.

#include <QString>

class QWidget;

// The text the about box shows.
QString AboutText();

void ShowAboutBox(QWidget *parent);
