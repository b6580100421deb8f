#pragma once
// Where a flat button's picture and caption go inside its face.

#include <QRect>
#include <QSize>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct TFaceRects {
    QRect Picture;
    QRect Text;
};

// FACE: the area both share; IMAGE: the picture size ((0, 0) for none);
// TEXTSIZE: the caption's width and the height of a line; WITHCAPTION: a
// caption is shown. With both a picture and a caption they stand side by
// side (or one above the other), 4 pixels apart, centred as a pair; with
// only one of them it gets the whole face.
TFaceRects FaceRects(TButtonLayout Layout, const QRect &Face, QSize Image, QSize TextSize, bool WithCaption);
