/*
 * Keeps a combo box's history list and stores it in a text file. Load remembers the file's format
 * and Save writes in it, falling back to a default TTextFileFormat when an entry cannot be
 * encoded.
 */
#include "SearchHistory.h"

#include "AppPaths.h"
#include "DiskUtils.h"
#include "EditList.h"
#include "TextCodec.h"

#include <QComboBox>
#include <QSaveFile>

namespace {

constexpr int MaxHistory = 20;

} // namespace

void AddToHistory(QComboBox &Combo)
{
    const QString text = Combo.currentText();
    // Qt::MatchFixedString ignores letter case, so "Foo" is not added while "foo" is listed.
    if (!text.isEmpty() && Combo.findText(text, Qt::MatchFixedString) < 0) {
        Combo.insertItem(0, text);
        Combo.setCurrentIndex(0);
    }
    // One item is dropped per call, matching the one item a call can add.
    if (Combo.count() > MaxHistory)
        Combo.removeItem(Combo.count() - 1);
}

THistoryFile::THistoryFile(const QString &Name) : FName(Name)
{
}

void THistoryFile::Load(QComboBox &Combo)
{
    TEditList lines;
    if (!lines.LoadFromFile(AppPaths::UserDataFolder() + u'/' + FName))
        return;
    // Only a file that loaded sets the format, so a missing file leaves the default for Save.
    FFormat = lines.Format();
    QStringList items;
    for (int i = 0; i < lines.Count(); ++i) {
        if (!lines.Strings(i).isEmpty())
            items.append(lines.Strings(i));
    }
    Combo.addItems(items);
}

void THistoryFile::Save(const QComboBox &Combo) const
{
    const QString path = AppPaths::WritableDataFile(FName);
    if (!CanWriteFile(path))
        return;
    TTextFileFormat format = FFormat;
    QByteArray bytes;
    bool encoded = false;
    // An entry the file's encoding cannot hold makes the file UTF-8.
    for (int attempt = 0; attempt < 2 && !encoded; ++attempt) {
        bytes.clear();
        TextCodec::AppendByteOrderMark(format, bytes);
        encoded = true;
        for (int i = 0; i < Combo.count() && encoded; ++i) {
            char32_t bad = 0;
            const QString item = Combo.itemText(i);
            encoded = TextCodec::AppendLine({nullptr, reinterpret_cast<const char16_t *>(item.utf16()), item.size()},
                                            format.Encoding, bytes, bad);
            TextCodec::AppendBreak(TLineBreak::CrLf, format.Encoding, bytes);
        }
        // Reset after each pass. A second pass runs only when an entry failed, and it uses the
        // default format.
        format = TTextFileFormat();
    }
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit, so a failed open or a short write leaves the old
    // file.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}
