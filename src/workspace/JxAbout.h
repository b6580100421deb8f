#pragma once
// The about box: the program's name, its version and which language library
// is in use.

#include <QString>

class QWidget;
class TFormContext;

// The text the about box shows: CONTEXT's language, named in its own texts,
// and the library its language manager loaded ("-" for none).
QString AboutText(const TFormContext &context);

void ShowAboutBox(QWidget *parent, const TFormContext &context);
