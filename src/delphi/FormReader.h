#pragma once
// Our reader of the binary form format: converts a form stored as a binary
// resource into the textual form description that Delphi itself writes
// ("object Form1: TForm1" ... "end"), so that old binary forms open as text.
//
// Every file is treated as hostile: each length and count is checked against
// the data, nesting is bounded, and a damaged form fails with one line that
// names the offset.

#include "FormStream.h"

#include <QByteArrayView>
#include <QString>

// The outcome of a conversion: the text (CR LF line ends, a final CR LF)
// when it succeeded, else one line naming the offset of the damage.
struct TFormText {
    bool ok = false;
    QString text;
    QString error;
    qint64 errorOffset = -1;
};

class TFormReader {
public:
    // Deeper nesting of objects, lists and collections is taken as damage.
    static constexpr int MaxNesting = 100;
    // A longer text is refused instead of exhausting memory.
    static constexpr qsizetype MaxTextLength = 64 * 1024 * 1024;

    // DATA begins with the resource header (0xFF, type 10, name, flags, size).
    static TFormText ResourceToText(QByteArrayView data);
    // DATA begins with the stream signature "TPF0"; BASE is its file offset.
    static TFormText StreamToText(QByteArrayView data, qint64 base = 0);

private:
    explicit TFormReader(TFormStream &stream);
    static TFormText Convert(TFormStream &stream, bool withHeader);

    void SkipResourceHeader();
    void ReadSignature();
    void ConvertObject();
    void ConvertHeader();
    void ConvertProperty();
    void ConvertValue();
    void ConvertList();
    void ConvertCollection();
    void ConvertCollectionItem();
    void ConvertSet();
    void ConvertBinary();
    void ConvertInteger(quint8 type);
    void ConvertFloat(quint8 type);
    void WriteQuoted(const QString &value);
    QString ReadName(const char *what);
    qint32 ReadChildPosition();
    bool EndOfList() const { return FStream.PeekByte() == 0; }
    void ReadListEnd() { FStream.ReadByte(); }

    void Enter();
    void Leave() { --FDepth; }
    void Write(const QString &text);
    void WriteIndent();
    void NewLine();

    TFormStream &FStream;
    QString FText;
    int FNesting = 0; // the indentation level
    int FDepth = 0;   // the structural depth, bounded by MaxNesting
};
