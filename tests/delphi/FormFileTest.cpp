/*
 * Tests LoadFormFile on files that the fixture writes. Empty data, a text form and a bare stream
 * signature come back NotBinary with no text. A binary form inside a resource comes back Loaded,
 * with its text in CR LF lines. Damaged and missing files come back Failed, with an error whose
 * German message names the file.
 */
#include "FileErrorText.h"
#include "FileFixture.h"
#include "FormBuilder.h"
#include "FormFile.h"

namespace {

using FormFileTest = TFileFixture;

TEST_F(FormFileTest, TextAndEmptyFormsAreLeftToTheTextReader)
{
    // A bare "TPF0" has the stream signature but no resource header, so it also counts as not
    // binary rather than as damaged; each input is printed with a failure to show which one
    // failed.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("object Form1: TForm1\r\nend\r\n"), QByteArray("TPF0")}) {
        const TFormLoad load = LoadFormFile(Write("Form1.dfm", bytes));
        EXPECT_EQ(load.status, TFormLoadStatus::NotBinary) << bytes.constData();
        EXPECT_TRUE(load.text.isEmpty());
    }
}

TEST_F(FormFileTest, BinaryFormBecomesItsText)
{
    const QByteArray stream = FormBuilder().Signature().Object("TForm1", "Form1").Prop("Caption").String("Hallo").End().End().Data();
    const TFormLoad load = LoadFormFile(Write("Form1.dfm", FormBuilder::Resource(stream)));
    // ASSERT stops the test here when the load fails, so the text comparison never runs on a
    // failed load; the error text is printed instead.
    ASSERT_EQ(load.status, TFormLoadStatus::Loaded) << load.error.Text().toStdString();
    EXPECT_EQ(load.text, QStringLiteral("object Form1: TForm1\r\n  Caption = 'Hallo'\r\nend\r\n"));
}

TEST_F(FormFileTest, FailuresNameTheFileAndTheProblem)
{
    const QString damaged = Write("Bad.dfm", FormBuilder::Resource("TPF0\x05"));
    const TFormLoad load = LoadFormFile(damaged);
    EXPECT_EQ(load.status, TFormLoadStatus::Failed);
    EXPECT_EQ(FileErrorText(load.error), QStringLiteral("Das Formular \"%1\" ist ab Byte 21 beschädigt und kann nicht gelesen werden.")
                              .arg(damaged));

    // A path in the fixture folder that is never written, so opening it must fail.
    const QString missing = FDir.filePath(QStringLiteral("missing.dfm"));
    const TFormLoad none = LoadFormFile(missing);
    EXPECT_EQ(none.status, TFormLoadStatus::Failed);
    // Only the start of the message is fixed; the whole message is printed on failure to show the
    // reason after the colon.
    EXPECT_TRUE(FileErrorText(none.error).startsWith(QStringLiteral("\"%1\" kann nicht geöffnet werden: ").arg(missing)))
        << FileErrorText(none.error).toStdString();
}

} // namespace
