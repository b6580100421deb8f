#pragma once
// The peer editor component loaded the way its speed is compared: with its
// Pascal lexer (or without), Windows line ends, in a shown window of
// 1000x700, the file given as text and its undo buffer emptied, painted once.

#include <Qsci/qscilexerpascal.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>

namespace PeerEditor {

inline QsciScintilla *Load(const QString &FileName, bool Lexer)
{
    auto *edit = new QsciScintilla;
    if (Lexer)
        edit->setLexer(new QsciLexerPascal(edit));
    edit->setEolMode(QsciScintilla::EolWindows);
    edit->resize(1000, 700);
    edit->show();
    if (!FileName.isEmpty()) {
        QFile file(FileName);
        file.open(QIODevice::ReadOnly);
        edit->setText(QString::fromUtf8(file.readAll()));
        edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    }
    QApplication::processEvents();
    return edit;
}

} // namespace PeerEditor
