/*
 * Keeps pictures of one size as icons in the order added, emits Changed after each edit that
 * alters them, and draws one centred in a Width by Height box at a given corner.
 */
#include "ImageList.h"

#include <QPainter>

TImageList::TImageList(int Width, int Height, QObject *parent)
    : QObject(parent), FWidth(Width), FHeight(Height)
{
}

int TImageList::Add(const QIcon &Icon)
{
    FIcons.append(Icon);
    emit Changed();
    return Count() - 1;
}

void TImageList::Replace(int Index, const QIcon &Icon)
{
    if (Index < 0 || Index >= Count())
        return;
    FIcons[Index] = Icon;
    emit Changed();
}

void TImageList::Clear()
{
    // Clearing an empty list emits nothing.
    if (FIcons.isEmpty())
        return;
    FIcons.clear();
    emit Changed();
}

void TImageList::Draw(QPainter &Painter, int X, int Y, int Index, bool Enabled) const
{
    if (Index < 0 || Index >= Count())
        return;
    FIcons[Index].paint(&Painter, QRect(X, Y, FWidth, FHeight), Qt::AlignCenter,
                        Enabled ? QIcon::Normal : QIcon::Disabled);
}
