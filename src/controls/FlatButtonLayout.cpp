/*
 * Computes where a flat button's picture and caption go. With no picture or no caption, the single
 * part takes the whole face. Otherwise the pair and the 4-pixel gap are centred along the layout's
 * direction, while each part spans the whole face across it.
 */
#include "FlatButtonLayout.h"

namespace {

constexpr int Spacing = 4;

// A rectangle from its left, top, right and bottom edges, right and bottom
// exclusive.
QRect Edges(int L, int T, int R, int B)
{
    // QRect's width is R - L, so R is the first column outside.
    return QRect(L, T, R - L, B - T);
}

} // namespace

TFaceRects FaceRects(TButtonLayout Layout, const QRect &Face, QSize Image, QSize TextSize, bool WithCaption)
{
    const bool hasPicture = !Image.isEmpty();
    // An empty Image means no picture: the picture rectangle is then null and the text gets the
    // face.
    if (!hasPicture || !WithCaption)
        return {hasPicture ? Face : QRect(), Face};
    const int l = Face.left(), t = Face.top();
    const int r = l + Face.width(), b = t + Face.height();
    // Start of the centred pair: a 100-wide face at left 0 with a 16-wide picture and 40-wide text
    // gives x0 = (100 - 60) / 2 = 20. With blGlyphLeft the picture then spans 20 to 36 and the
    // text 40 to 80.
    const int x0 = l + (Face.width() - (TextSize.width() + Image.width() + Spacing)) / 2;
    // The same centring, down the face, for the stacked layouts.
    const int y0 = t + (Face.height() - (TextSize.height() + Image.height() + Spacing)) / 2;
    TFaceRects rects;
    switch (Layout) {
    case blGlyphLeft:
        rects.Picture = Edges(x0, t, x0 + Image.width(), b);
        rects.Text = Edges(x0 + Image.width() + Spacing, t, x0 + Image.width() + Spacing + TextSize.width(), b);
        break;
    case blGlyphRight:
        rects.Text = Edges(x0, t, x0 + TextSize.width(), b);
        rects.Picture = Edges(x0 + TextSize.width() + Spacing, t, x0 + TextSize.width() + Spacing + Image.width(), b);
        break;
    case blGlyphTop:
        rects.Picture = Edges(l, y0, r, y0 + Image.height());
        rects.Text = Edges(l, y0 + Image.height() + Spacing, r, y0 + Image.height() + Spacing + TextSize.height());
        break;
    case blGlyphBottom:
        rects.Text = Edges(l, y0, r, y0 + TextSize.height());
        rects.Picture = Edges(l, y0 + TextSize.height() + Spacing, r, y0 + TextSize.height() + Spacing + Image.height());
        break;
    }
    return rects;
}
