#pragma once
// A shown editor and the means to drive it as a person would: keys, typed
// text, presses, moves and releases, all through Qt's events.

#include "CellMouse.h"
#include "FormatEdit.h"
#include "TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <gtest/gtest.h>

// Tests set the caret and the selection directly on the document.
class TInputEdit : public TFormatEdit {
public:
    void Place(TPoint Caret)
    {
        Document().SetCaret(Caret);
        Document().ClearSelection();
    }
    void Select(TPoint From, TPoint To, bool Block = false) { Document().Select(From, To, Block); }
    TPoint From() const { return Document().Sel().From; }
    TPoint To() const { return Document().Sel().To; }
};

inline QString Doc(const QStringList &Lines)
{
    return Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline QStringList LinesOf(const TFormatEdit &Edit)
{
    QStringList lines;
    for (int i = 0; i < Edit.Lines().Count(); ++i)
        lines.append(Edit.Lines().Strings(i));
    return lines;
}

inline std::ostream &operator<<(std::ostream &Out, const TPoint &P)
{
    return Out << '(' << P.X << ", " << P.Y << ')';
}

class InputTest : public ::testing::Test {
protected:
    InputTest()
    {
        edit.resize(640, 480);
        edit.show();
    }
    void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString &Text = {})
    {
        QKeyEvent press(QEvent::KeyPress, K, Mods, Text);
        QApplication::sendEvent(&edit, &press);
    }
    void Type(const QString &Text)
    {
        for (QChar c : Text)
            Key(Qt::Key_unknown, Qt::NoModifier, QString(c));
    }
    // The pixel just right of the gap before column P.X on line P.Y.
    QPoint Pixel(TPoint P) const
    {
        return QPoint((P.X - edit.LeftIndex()) * edit.CharWidth() + edit.LeftFrame() + 1,
                      (P.Y - edit.TopIndex()) * edit.ItemHeight() + edit.ItemHeight() / 2);
    }
    void Mouse(QEvent::Type Type, QPoint At, Qt::KeyboardModifiers Mods = Qt::NoModifier,
               Qt::MouseButton Button = Qt::LeftButton)
    {
        CellMouse::Send(edit, Type, At, Mods, Button);
    }
    void Drag(TPoint From, TPoint To, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Pixel(From), Mods);
        Mouse(QEvent::MouseMove, Pixel(To), Mods);
        Mouse(QEvent::MouseButtonRelease, Pixel(To), Mods);
    }
    // Plain text on the clipboard, without the block clipboard's record.
    static void PutPlainText(const QString &Text)
    {
        auto *mime = new QMimeData;
        mime->setText(Text);
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    TInputEdit edit;
};
