// A page's file without any window: what decides how it is read, and what a
// write does when the file's encoding cannot hold the text.
#include "EditDocument.h"
#include "FileFixture.h"
#include "FormBuilder.h"
#include "PageFile.h"

#include <vector>

namespace {

using PageFileTest = TFileFixture;

// A binary form is converted only under a form file's name; elsewhere the
// same bytes are text.
TEST_F(PageFileTest, TheNameDecidesWhetherAFormIsConverted)
{
    // A minimal binary form inside a resource, written under three names. The extension is matched
    // without regard to case, so .DFM is converted too, while .pas keeps the raw bytes as text.
    const QByteArray form = FormBuilder::Resource(FormBuilder().Signature().Object("TForm1", "Form1").End().End().Data());
    struct Case {
        const char *name;
        bool converted;
    };
    for (const Case &c : {Case{"Form1.dfm", true}, Case{"Form1.DFM", true}, Case{"Form1.pas", false}}) {
        TEditList lines;
        TFileError error;
        // The read succeeds under all three names; only the resulting text shows whether a
        // conversion took place.
        ASSERT_TRUE(ReadPageFile(lines, Write(c.name, form), error)) << c.name;
        EXPECT_EQ(lines.Text() == QStringLiteral("object Form1: TForm1\r\nend\r\n"), c.converted) << c.name;
    }
}

TEST_F(PageFileTest, AFailedReadLeavesTheLinesAndSaysWhy)
{
    // A resource holding a cut-off stream and a path that is never written give the two failure
    // kinds, FormDamaged and Open.
    const QString damaged = Write("Bad.dfm", FormBuilder::Resource("TPF0\x05"));
    const QString missing = FDir.filePath(QStringLiteral("missing.pas"));
    struct Case {
        QString path;
        TFileError::TKind kind;
    };
    for (const Case &c : {Case{damaged, TFileError::FormDamaged}, Case{missing, TFileError::Open}}) {
        TEditList lines;
        // The lines are filled first, so the test can see that a failed read leaves them as they
        // were.
        lines.SetText(QStringLiteral("kept"));
        const QString before = lines.Text();
        TFileError error;
        EXPECT_FALSE(ReadPageFile(lines, c.path, error));
        EXPECT_EQ(error.Kind, c.kind);
        EXPECT_EQ(error.Path, c.path);
        EXPECT_EQ(lines.Text(), before);
    }
}

// Windows-1252 cannot hold U+20AD (the kip sign): the question offers
// UTF-8. A lone surrogate fits no encoding: the question offers U+FFFD.
TEST_F(PageFileTest, AWriteAsksOnceAndGoesOnOnlyAfterYes)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString added;
        bool toUtf8, yes;
        QByteArray written;
        qsizetype replaced;
    };
    const Case cases[] = {
        {"a.pas", "caf\xE9\r\n", QString(QChar(0x20AD)), true, true, "caf\xC3\xA9\xE2\x82\xAD\r\n", 0},
        {"b.pas", "caf\xE9\r\n", QString(QChar(0x20AD)), true, false, "caf\xE9\r\n", 0},
        {"c.pas", "x\r\n", QString(QChar(0xD800)), false, true, "x\xEF\xBF\xBD\r\n", 1},
        {"d.pas", "x\r\n", QString(QChar(0xD800)), false, false, "x\r\n", 0},
    };
    for (const Case &c : cases) {
        const QString path = Write(c.name, c.bytes);
        TEditDocument document;
        TFileError error;
        ASSERT_TRUE(ReadPageFile(document.Lines(), path, error)) << c.name;
        document.Lines().SetText(document.Lines().Strings(0) + c.added);
        std::vector<TEncodingQuestion> asked;
        // The callback records each question and returns the row's answer; exactly one question
        // must come.
        const TPageWrite write = WritePageFile(document, path, [&](const TEncodingQuestion &question) {
            asked.push_back(question);
            return c.yes;
        });
        ASSERT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(asked[0].ToUtf8, c.toUtf8) << c.name;
        EXPECT_EQ(asked[0].Line, 1) << c.name;
        EXPECT_EQ(write.Written, c.yes) << c.name;
        EXPECT_EQ(write.Error.Kind, TFileError::None) << c.name;
        EXPECT_EQ(write.Replaced, c.replaced) << c.name;
        // FirstReplacedLine stays 0 when nothing was replaced.
        EXPECT_EQ(write.FirstReplacedLine, c.replaced ? 1 : 0) << c.name;
        EXPECT_EQ(Read(path), c.written) << c.name;
    }
}

TEST_F(PageFileTest, AnUnwritablePlaceIsAFailureWithoutAQuestion)
{
    TEditDocument document;
    document.Lines().SetText(QStringLiteral("x"));
    bool asked = false;
    const QString path = FDir.filePath(QStringLiteral("no/such/folder/x.pas"));
    // The callback would set asked; a folder that does not exist must fail without any encoding
    // question.
    const TPageWrite write = WritePageFile(document, path, [&](const TEncodingQuestion &) { return asked = true; });
    EXPECT_FALSE(write.Written);
    EXPECT_FALSE(asked);
    EXPECT_NE(write.Error.Kind, TFileError::None);
    EXPECT_EQ(write.Error.Path, path);
}

} // namespace
