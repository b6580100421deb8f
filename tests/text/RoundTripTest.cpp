// Every file of a generated set comes back byte-identical through
// `tolvane-cli resave`: each encoding, each line-end style, with and without
// a final break, very long lines, every byte value in Windows-1252, each code
// page read in it with --encoding. `cat` and `info` say what was read.
#include "CliRun.h"
#include "CodePageSamples.h"
#include "TestFiles.h"
#include "TextEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the UTF-16 mark for the chosen order, then each QChar's two bytes, high byte first for
// big-endian: U+20AC gives 20 AC big-endian and AC 20 little-endian.
QByteArray Utf16(const QString &Text, bool BigEndian)
{
    QByteArray bytes(BigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (QChar c : Text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes.append(BigEndian ? hi : lo);
        bytes.append(BigEndian ? lo : hi);
    }
    return bytes;
}

// Builds five lines, each followed by BREAK: a blank one, one with U+00E9 and U+20AC, and one of
// 30500 characters. Without FinalBreak the last BREAK is chopped, so "open" files end right after
// "end.".
QString Body(const QString &Break, bool FinalBreak)
{
    const QString lines[] = {"unit Demo;", "", QString("  s := '") + QChar(0x00E9) + QChar(0x20AC) + "';",
                             QString(30500, u'x'), "\tend."};
    QString text;
    for (const QString &line : lines)
        text += line + Break;
    if (!FinalBreak)
        text.chop(Break.size());
    return text;
}

// Keys are file names, so std::map hands them out in name order. 3 break styles × 2 final-break
// choices × 5 encodings give 30 files named like "crlf-final.utf16be", and 9 edge-case files
// follow.
std::map<QString, QByteArray> GeneratedFiles()
{
    std::map<QString, QByteArray> files;
    const std::pair<const char *, QString> breaks[] = {{"crlf", "\r\n"}, {"lf", "\n"}, {"cr", "\r"}};
    for (const auto &[breakName, brk] : breaks) {
        for (bool finalBreak : {true, false}) {
            const QString name = QString("%1-%2").arg(breakName, finalBreak ? "final" : "open");
            const QString text = Body(brk, finalBreak);
            files[name + ".utf8"] = text.toUtf8();
            files[name + ".utf8bom"] = "\xEF\xBB\xBF" + text.toUtf8();
            files[name + ".utf16le"] = Utf16(text, false);
            files[name + ".utf16be"] = Utf16(text, true);
            QByteArray ansi = text.toLatin1(); // the accented letter as one byte: not UTF-8
            // toLatin1 turns U+20AC, which Latin-1 lacks, into '?', and the body has no other '?',
            // so this puts in 0x80, the byte the Windows-1252 case in TextCodecTest reads as
            // U+20AC.
            ansi.replace('?', '\x80');
            files[name + ".1252"] = ansi;
        }
    }
    // Bytes 0x00..0xFF twice, so the file holds NUL, LF and CR bytes apart from each other, and
    // bytes that cannot start UTF-8. Whatever the loader makes of it, resave must write the same
    // 512 bytes.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    files["every-byte.1252"] = everyByte + everyByte;
    // One break of each kind, then doubled breaks at the end. Mark-only files, odd-length UTF-16
    // and a mark followed by an invalid byte must still come back unchanged.
    files["mixed-breaks.txt"] = "a\r\nb\nc\rd\r\n\r\n\n";
    files["empty.txt"] = "";
    files["utf8-mark-only.txt"] = "\xEF\xBB\xBF";
    files["utf16-mark-only.txt"] = "\xFF\xFE";
    files["only-break.txt"] = "\n";
    files["utf16-odd-length.txt"] = "\xFF\xFE" "abc";
    files["bom-then-invalid.txt"] = "\xEF\xBB\xBF\xFF\r\n";
    files["nul-bytes.txt"] = QByteArray("a\0b\r\n", 5);
    return files;
}

TEST(RoundTrip, EveryGeneratedFileComesBackByteIdenticalThroughResave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The CLI is looked for next to the test executable.
    const QString cli = QCoreApplication::applicationDirPath() + "/tolvane-cli";
    ASSERT_TRUE(QFile::exists(cli)) << cli.toStdString();
    for (const auto &[name, bytes] : GeneratedFiles()) {
        const QString in = dir.filePath(name), out = dir.filePath(name + ".out");
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QProcess process;
        // Each file is resaved to a sibling ".out" path. The file name and stderr go into the
        // failure messages.
        process.start(cli, {"resave", in, out});
        ASSERT_TRUE(process.waitForFinished(60000)) << name.toStdString();
        ASSERT_EQ(process.exitCode(), 0) << name.toStdString() << process.readAllStandardError().toStdString();
        QFile result(out);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly)) << name.toStdString();
        // Comparing whole byte arrays also catches a changed mark, a changed break style or a lost
        // final break, not only changed text.
        EXPECT_TRUE(result.readAll() == bytes) << name.toStdString();
    }
}

TEST(RoundTrip, EveryCodePageReadWithEncodingComesBackAndPrintsAsUtf8)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.pas"), out = dir.filePath("out.pas");
    for (const TSample &s : kSamples) {
        const QString name = TextEncoding::Name(s.Encoding);
        // Writing the sample twice, first with CR LF and then with LF, gives mixed breaks, which
        // the resave must also keep.
        const QByteArray bytes = s.Bytes + "\r\n" + s.Bytes + "\n";
        WriteFile(in, bytes);
        // The encoding is given three ways: its canonical name, that name lowercased, and its enum
        // value as a number. Each must give the same bytes back.
        for (const QString &spelling : {name, name.toLower(), QString::number(int(s.Encoding))}) {
            const TCliRun resave = RunCli({"resave", in, out, "--encoding", spelling});
            ASSERT_EQ(resave.status, 0) << spelling.toStdString() << resave.err.toStdString();
            QFile saved(out);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_TRUE(saved.readAll() == bytes) << spelling.toStdString();
        }
        // cat decodes in the named page and prints UTF-8, so its output is compared with the
        // sample's Text and the same two breaks.
        const TCliRun cat = RunCli({"cat", "--encoding", name, in});
        EXPECT_EQ(cat.status, 0) << name.toStdString();
        EXPECT_EQ(cat.out, QString::fromUtf8(s.Text) + "\r\n" + QString::fromUtf8(s.Text) + "\n") << name.toStdString();
        const TCliRun info = RunCli({"info", in, "--encoding", name});
        EXPECT_TRUE(info.out.startsWith("encoding: " + name + "\n")) << info.out.toStdString();
        EXPECT_EQ(RunCli({"states", in, "--encoding", name}).out, "0\n0\n") << name.toStdString();
    }
}

TEST(RoundTrip, AFileInvalidInItsCodePageIsNamedAndNotRewritten)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.pas"), out = dir.filePath("out.pas");
    // Offsets are o=0, k=1, CR=2, LF=3, a=4, b=5, so the 0x82 that is expected to be rejected in
    // Shift_JIS sits at offset 6, followed only by CR LF.
    WriteFile(in, "ok\r\nab\x82\r\n");
    // info still succeeds on such a file and reports the canonical spelling "Shift_JIS" for the
    // lowercase request.
    const TCliRun info = RunCli({"info", in, "--encoding", "shift_jis"});
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(info.out.contains("encoding: Shift_JIS\n")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("invalid byte: 6\n")) << info.out.toStdString();
    // resave refuses with status 1 and must not create OUT at all.
    const TCliRun resave = RunCli({"resave", in, out, "--encoding", "shift_jis"});
    EXPECT_EQ(resave.status, 1);
    EXPECT_TRUE(resave.err.contains("offset 6")) << resave.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    // cat, given the spelling "sjis", still prints, with U+FFFD at the bad byte, and warns on
    // stderr. An unknown name exits with 2.
    const TCliRun cat = RunCli({"cat", "--encoding", "sjis", in});
    EXPECT_EQ(cat.status, 0);
    EXPECT_EQ(cat.out, QString("ok\r\nab") + QChar(QChar::ReplacementCharacter) + "\r\n");
    EXPECT_TRUE(cat.err.contains("offset 6")) << cat.err.toStdString();
    const TCliRun unknown = RunCli({"cat", "--encoding", "klingon", in});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("klingon"));
}

TEST(RoundTrip, InfoReportsWhatTheLoaderFound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("info.pas");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // After the 3-byte mark come "one", "two2" and "x" with LF breaks and no final break, so 3
    // lines and a longest line of 4.
    file.write("\xEF\xBB\xBFone\ntwo2\nx");
    file.close();
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/tolvane-cli", {"info", path});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(out, "encoding: UTF-8\nbyte-order mark: yes\nline breaks: LF\nfinal line break: no\n"
                   "lines: 3\nlongest line: 4\n");

    // A missing input makes resave exit with 1 and say why on stderr.
    QProcess missing;
    missing.start(QCoreApplication::applicationDirPath() + "/tolvane-cli", {"resave", dir.filePath("none"), path});
    ASSERT_TRUE(missing.waitForFinished(60000));
    EXPECT_EQ(missing.exitCode(), 1);
    EXPECT_FALSE(missing.readAllStandardError().isEmpty());
}

} // namespace
