#pragma once
// TImageList: a numbered set of pictures of one size, kept as icons so they
// stay sharp on high-density screens. Buttons that show its pictures
// repaint on Changed and forget the list when it is destroyed.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSize>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(int Width, int Height, QObject *parent = nullptr);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FIcons.size()); }
    QIcon Icon(int Index) const { return FIcons.value(Index); }

    int Add(const QIcon &Icon);
    void Replace(int Index, const QIcon &Icon);
    void Clear();

    // Draws picture INDEX with its top-left corner at (X, Y); a disabled
    // picture is drawn greyed.
    void Draw(QPainter &Painter, int X, int Y, int Index, bool Enabled) const;

signals:
    void Changed();

private:
    int FWidth;
    int FHeight;
    QList<QIcon> FIcons;
};
