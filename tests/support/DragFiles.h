#pragma once
// A drag of files from another program, as a file manager starts it.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

// Whether a drag of DATA entering WIDGET at AT is taken.
inline bool DragEnters(QWidget &Widget, const QMimeData &Data, QPoint At = QPoint(5, 5))
{
    QDragEnterEvent enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &enter);
    return enter.isAccepted();
}

// Drops FILES on WINDOW with the pointer at AT (window coordinates), where
// the drag entered.
inline void DropFiles(QWidget &Window, const QStringList &Files, QPoint At)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : Files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    ASSERT_TRUE(DragEnters(Window, data, At));
    QDropEvent drop(At, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Window, &drop);
    EXPECT_TRUE(drop.isAccepted());
}
