#pragma once
// Hopping between a routine's declaration and its implementation: with the
// caret on a "procedure" or "function" line, the matching line further down
// or further up is selected. The editor pages, the dual view and the popup
// view share this.

#include <QString>
#include <Qt>

class TFormatEdit;

// The routine keyword and name of LINE: the line trimmed and upper-cased
// (ASCII letters only) is searched for "PROCEDURE", then "FUNCTION" (also
// inside longer words); the name runs from after the keyword up to and
// including the first "(" after it, else the first ":" of the line, else the
// first ";" after it, and is trimmed. KEYWORD is the last keyword tried;
// NAME is empty when the line holds none.
void GetRoutineNameOfLine(const QString &line, QString &keyword, QString &name);

// GetRoutineNameOfLine for the caret line of EDITOR.
void GetRoutineName(const TFormatEdit &editor, QString &keyword, QString &name);

// Whether the upper-cased LINE holds KEYWORD and NAME, the keyword first.
bool IsRoutineLine(const QString &upperLine, const QString &keyword, const QString &name);

// Selects the last line below the caret line that holds the caret line's
// routine (DOWN), or the first line of the text above it that holds it,
// its name taken after the first "." so that "TForm1.Foo(" finds "Foo(".
// Returns whether a line was selected.
bool JumpToRoutine(TFormatEdit &editor, bool down);

// The page's key handling: Ctrl+Shift+Down and Ctrl+Shift+Up (other
// modifiers do not matter) jump; the key is never consumed. Returns whether
// KEY was one of the two.
bool RoutineJumpKeyDown(TFormatEdit &editor, int key, Qt::KeyboardModifiers modifiers);
