#pragma once
// The number forms in which the text form of a form writes its floats, so
// that a converted form reads exactly as a form file saved by the Delphi
// tools.

#include <QString>

// Rounded to 16 significant digits (and to 18 decimals), written with exactly
// 18 decimals ("0.500000000000000000"); numbers with more than 16 integer
// digits fall back to FormatGeneralFloat.
QString FormatFixedFloat(long double value);

// The shortest form with at most PRECISION significant digits: fixed-point
// without trailing zeros when the integer digits fit into PRECISION and the
// magnitude is at least 0.00001, else scientific ("1E20", "1.5E-6").
QString FormatGeneralFloat(long double value, int precision = 15);
