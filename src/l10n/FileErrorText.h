#pragma once
// How the windows word a failed read or write of a file: the parts the text
// core keeps, in the language of the interface.

#include "FileError.h"

#include <QString>

// The message for ERROR; its English line where the table has no words for
// its kind (a failure of a stream that is no file).
QString FileErrorText(const TFileError &error);
