#pragma once
// The editor's format type: which highlighter colours its text.

#include <QtGlobal>

enum TFormatType : quint8 {
    ftTxt = 0,
    ftHtml = 1,
    ftPas = 2,
    ftUni = 3,
    ftWeb = 4,
};
