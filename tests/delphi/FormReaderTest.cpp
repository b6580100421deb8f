/*
 * Tests TFormReader's conversion of binary form streams and resources to text, with FormBuilder
 * writing each binary input. ValueText wraps one value in a minimal object so that each value
 * type's text can be compared on its own. RichForm builds a resource that uses most of the format,
 * and the header, truncation and random-corruption tests all reuse it. Other tests cover nested
 * objects and collections, line splitting, damage reported with its offset, the nesting limit,
 * trailing bytes, and fixtures written by another implementation.
 */
#include "FormBuilder.h"
#include "FormReader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using B = FormBuilder;

QString Crlf(const char *text)
{
    // Expected texts are written with bare LF and turned into the CR LF that the reader produces;
    // a CR already before a LF would end up doubled, so inputs use LF only.
    return QString::fromUtf8(text).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

// The text of one property P whose value VALUE writes, in an object A: TA.
QString ValueText(const std::function<void(B &)> &value)
{
    B b;
    b.Signature().Object("TA", "A").Prop("P");
    value(b);
    // The first End closes A's property list and the second closes its child list, which makes a
    // complete form with one property.
    b.End().End();
    const TFormText result = TFormReader::StreamToText(b.Data());
    // Errors and an unexpected frame come back as text rather than as a test failure, so the
    // caller's EXPECT_EQ shows them beside the expected value.
    if (!result.ok)
        return QStringLiteral("error: ") + result.error;
    const QString prefix = Crlf("object A: TA\n  P = ");
    const QString suffix = Crlf("\nend\n");
    if (!result.text.startsWith(prefix) || !result.text.endsWith(suffix))
        return QStringLiteral("unexpected frame: ") + result.text;
    // Cuts off the frame and leaves only the value: for Int8(-5) the text "object A: TA\r\n  P =
    // -5\r\nend\r\n" leaves "-5".
    return result.text.mid(prefix.size(), result.text.size() - prefix.size() - suffix.size());
}

// One row of the value table: a name printed on failure, the writer handed to ValueText, and the
// expected value text.
struct ValueCase {
    const char *name;
    std::function<void(B &)> write;
    const char *expected; // "\n" stands for CR LF
};

TEST(FormReader, EveryValueType)
{
    // Extended takes the 64-bit mantissa and the sign-and-exponent word: with the bias 16383,
    // mantissa 0x8000000000000000 (1.0) and exponent 16382 give 0.5, and bit 0x8000 makes mantissa
    // 0xC000000000000000 (1.5) into -1.5. Floats print 18 decimals unless very large or small
    // (1E20, 1E-6). Singles, currencies and dates carry the suffixes s, c and d. The 8-bit bytes
    // are decoded as in Windows-1252, so 0x80 becomes #8364 and 0xE9 becomes #233.
    const ValueCase cases[] = {
        {"int8", [](B &b) { b.Int8(-5); }, "-5"},
        {"int16", [](B &b) { b.Int16(-300); }, "-300"},
        {"int32", [](B &b) { b.Int32(70000); }, "70000"},
        {"int64", [](B &b) { b.Int64(5000000000LL); }, "5000000000"},
        {"extended", [](B &b) { b.Extended(0x8000000000000000ULL, 16382); }, "0.500000000000000000"},
        {"negative extended", [](B &b) { b.Extended(0xC000000000000000ULL, 0x8000 | 16383); }, "-1.500000000000000000"},
        {"extended zero", [](B &b) { b.Extended(0, 0); }, "0.000000000000000000"},
        {"double", [](B &b) { b.Double(0.1); }, "0.100000000000000000"},
        {"double 1e20", [](B &b) { b.Double(1e20); }, "1E20"},
        {"single", [](B &b) { b.Single(0.5f); }, "0.5s"},
        {"inexact single", [](B &b) { b.Single(0.1f); }, "0.100000001490116s"},
        {"currency", [](B &b) { b.Currency(15000); }, "15000c"},
        {"date", [](B &b) { b.Date(45000.25); }, "45000.25d"},
        {"tiny date", [](B &b) { b.Date(0.000001); }, "1E-6d"},
        {"string", [](B &b) { b.String("OK"); }, "'OK'"},
        {"empty string", [](B &b) { b.String(""); }, "''"},
        {"quote and breaks", [](B &b) { b.String("it's\r\n"); }, "'it'#39's'#13#10"},
        {"8-bit string", [](B &b) { b.String("\x80x\xe9"); }, "#8364'x'#233"},
        {"long string", [](B &b) { b.LString("abc"); }, "'abc'"},
        {"wide string", [](B &b) { b.Wide(QStringLiteral("Größe")); }, "'Gr'#246#223'e'"},
        {"utf-8 string", [](B &b) { b.Utf8(QStringLiteral("€5 ü")); }, "#8364'5 '#252"},
        {"identifier", [](B &b) { b.Ident("clBtnFace"); }, "clBtnFace"},
        {"false", [](B &b) { b.Byte(B::vaFalse); }, "False"},
        {"true", [](B &b) { b.Byte(B::vaTrue); }, "True"},
        {"nil", [](B &b) { b.Byte(B::vaNil); }, "nil"},
        {"null", [](B &b) { b.Byte(B::vaNull); }, "Null"},
        {"set", [](B &b) { b.Byte(B::vaSet).Short("akLeft").Short("akTop").Short(""); }, "[akLeft, akTop]"},
        {"empty set", [](B &b) { b.Byte(B::vaSet).Short(""); }, "[]"},
        {"short binary", [](B &b) { b.Binary(QByteArray::fromHex("0102ff")); }, "{0102FF}"},
        {"empty binary", [](B &b) { b.Binary({}); }, "{}"},
        {"list", [](B &b) { b.Byte(B::vaList).String("a").Int8(1).End(); }, "(\n    'a'\n    1)"},
        {"empty list", [](B &b) { b.Byte(B::vaList).End(); }, "()"},
    };
    for (const ValueCase &c : cases)
        EXPECT_EQ(ValueText(c.write), Crlf(c.expected)) << c.name;
}

TEST(FormReader, LongStringsAndBinaryDataSplitIntoLines)
{
    // A 70-character string moves to its own line and is split after 64 characters, with "' +"
    // joining the pieces: 64 + 6 = 70.
    const QByteArray seventy(70, 'a');
    EXPECT_EQ(ValueText([&](B &b) { b.String(seventy); }),
              Crlf("\n    '") + QString(64, QLatin1Char('a')) + Crlf("' +\n    'aaaaaa'"));
    // Codes count as one character of the line, as runs do.
    const QString codes = QString(60, QLatin1Char('x')) + QString(10, QChar(0xE9));
    // 60 letters and four codes make the 64 characters of the first line, and the other six codes
    // go on the next line.
    EXPECT_EQ(ValueText([&](B &b) { b.Wide(codes); }),
              Crlf("\n    '") + QString(60, QLatin1Char('x')) + Crlf("'#233#233#233#233 +\n    #233#233#233#233#233#233"));
    QByteArray bytes;
    // The 40 bytes 0..39 print as 32 bytes (64 hex digits) on the first line and the remaining 8
    // bytes on the second.
    for (int i = 0; i < 40; ++i)
        bytes += char(i);
    EXPECT_EQ(ValueText([&](B &b) { b.Binary(bytes); }),
              Crlf("{\n    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n    2021222324252627}"));
}

TEST(FormReader, NestedObjectsWithCollectionsAndFlags)
{
    B b;
    b.Signature().Object("TForm1", "Form1").Prop("Left").Int16(192).End();
    // The byte before an object is a flag: by the expected text, 0xF1 gives inherited and 0xF4
    // inline, and 0xF3 gives inherited with a position read from the next integer, printed as [2].
    b.Byte(0xF1).Object("TPanel", "Panel1").Prop("Align").Ident("alTop").End();
    b.Byte(0xF4).Object("TFrame2", "Frame21").End();
    // The button's empty name prints as its class alone.
    b.Byte(0xF3).Int8(2).Object("TButton", "").End().End();
    b.End().End(); // Frame21's children, Panel1's children
    // A collection is a series of items, each with an optional integer index and then a property
    // list; item [5] has an index and no properties.
    b.Object("TListView", "List").Prop("Columns").Byte(B::vaCollection);
    b.Byte(B::vaList).Prop("Caption").String("Name").Prop("Width").Int8(80).End();
    b.Int8(5).Byte(B::vaList).End();
    b.End().End().End(); // collection, List's properties, List's children
    b.End();             // Form1's children
    const TFormText result = TFormReader::StreamToText(b.Data());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.text.toStdString(), Crlf("object Form1: TForm1\n"
                                "  Left = 192\n"
                                "  inherited Panel1: TPanel\n"
                                "    Align = alTop\n"
                                "    inline Frame21: TFrame2\n"
                                "      inherited TButton [2]\n"
                                "      end\n"
                                "    end\n"
                                "  end\n"
                                "  object List: TListView\n"
                                "    Columns = <\n"
                                "      item\n"
                                "        Caption = 'Name'\n"
                                "        Width = 80\n"
                                "      end\n"
                                "      item [5]\n"
                                "      end>\n"
                                "  end\n"
                                "end\n").toStdString());
}

// A form that uses most of the format, for the damage tests.
QByteArray RichForm()
{
    B b;
    // Each Prop writes a different value type, so the damage tests cut or corrupt data inside each
    // of these types.
    b.Signature().Object("TForm1", "Form1").Prop("Caption").Wide(QStringLiteral("Fenster ä"));
    b.Prop("Items.Strings").Byte(B::vaList).String("a").LString("b").Utf8(QStringLiteral("c")).End();
    b.Prop("Anchors").Byte(B::vaSet).Short("akLeft").Short("").Prop("Data").Binary(QByteArray(40, '\x7f'));
    b.Prop("X").Extended(0x8000000000000000ULL, 16383).Prop("Y").Single(2.5f).Prop("Z").Currency(1);
    b.Prop("D").Date(1.5).Prop("W").Double(3).Prop("N").Int64(-1).Prop("T").Byte(B::vaTrue);
    b.Prop("Cols").Byte(B::vaCollection).Int8(0).Byte(B::vaList).Prop("W").Int32(1).End().End();
    b.End();
    // A child with flag 0xF2 and position 1, which prints as "object Edit1: TEdit [1]" without
    // inherited.
    b.Byte(0xF2).Int16(1).Object("TEdit", "Edit1").Prop("Text").Ident("x").End().End();
    b.End();
    // Wraps the stream in a resource header, which ResourceToText has to skip.
    return FormBuilder::Resource(b.Data());
}

TEST(FormReader, ResourceHeaderIsSkipped)
{
    const TFormText result = TFormReader::ResourceToText(RichForm());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.text.startsWith(Crlf("object Form1: TForm1\n  Caption = 'Fenster '#228\n")));
    EXPECT_TRUE(result.text.endsWith(Crlf("  object Edit1: TEdit [1]\n    Text = x\n  end\nend\n")));
}

TEST(FormReader, EveryTruncationFailsWithAnOffsetInsideTheData)
{
    const QByteArray form = RichForm();
    // Every prefix fails, including the empty one; the loop stops before form.size(), the only
    // length that converts.
    for (qsizetype length = 0; length < form.size(); ++length) {
        const QByteArray cut = form.left(length);
        const TFormText result = TFormReader::ResourceToText(cut);
        ASSERT_FALSE(result.ok) << "length " << length;
        EXPECT_GE(result.errorOffset, 0);
        EXPECT_LE(result.errorOffset, length);
        // Every message starts with the offset prefix, and that offset must lie within the cut
        // data.
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("damaged form at offset %1: ").arg(result.errorOffset)))
            << result.error.toStdString();
    }
}

TEST(FormReader, RandomCorruptionsFailCleanly)
{
    const QByteArray form = RichForm();
    // A fixed seed makes the 3000 rounds repeat the same corruptions on every run.
    std::mt19937 random(20261212);
    int failed = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = form;
        // One to four bytes are overwritten at random positions. A change can leave the form
        // readable, so only failures are checked for their offset.
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i)
            damaged[qsizetype(random() % damaged.size())] = char(random());
        const TFormText result = TFormReader::ResourceToText(damaged);
        if (!result.ok) {
            ++failed;
            EXPECT_GE(result.errorOffset, 0);
            EXPECT_LE(result.errorOffset, damaged.size());
        }
    }
    // At least one of the rounds must fail, so a reader that accepts everything cannot pass.
    EXPECT_GT(failed, 0);
}

TEST(FormReader, DamageIsNamedWithItsOffset)
{
    struct Case {
        const char *name;
        QByteArray data;
        qint64 offset;
        const char *problem;
    };
    // Offsets count from the start of the resource, so "wrong signature" finds the stream
    // signature at 16, just after the resource header. Read as a signed 32-bit length, 0xFFFFFFFF
    // is -1, which gives the negative-length case.
    const Case cases[] = {
        {"no header", QByteArray("TPF0"), 0, "no form resource header"},
        {"wrong signature", FormBuilder::Resource("TPF1"), 16, "no form stream signature"},
        {"unknown value type", FormBuilder::Resource(B().Signature().Object("T", "A").Prop("P").Byte(99).Data()),
         26, "unknown value type 99"},
        {"string longer than the data",
         FormBuilder::Resource(B().Signature().Object("T", "A").Prop("P").Byte(B::vaLString).Le(0x7FFFFFFF, 4).Data()),
         31, "a long string needs 2147483647 bytes"},
        {"negative wide string",
         FormBuilder::Resource(B().Signature().Object("T", "A").Prop("P").Byte(B::vaWString).Le(0xFFFFFFFF, 4).Data()),
         31, "negative length"},
        {"collection item without list",
         FormBuilder::Resource(B().Signature().Object("T", "A").Prop("P").Byte(B::vaCollection).Int8(1).Byte(2).Data()),
         29, "collection item is not a property list"},
        {"child position not an integer",
         FormBuilder::Resource(B().Signature().Byte(0xF2).Byte(B::vaString).Data()), 21, "child position"},
    };
    for (const Case &c : cases) {
        const TFormText result = TFormReader::ResourceToText(c.data);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.errorOffset, c.offset) << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QLatin1String(c.problem))) << c.name << ": " << result.error.toStdString();
    }
}

TEST(FormReader, NestingIsBounded)
{
    // 100000 open lists, or 100000 objects each opened inside the one before it, go far past the
    // limit; each must be refused with the nesting message.
    B lists;
    lists.Signature().Object("T", "A").Prop("P");
    for (int i = 0; i < 100000; ++i)
        lists.Byte(B::vaList);
    B objects;
    objects.Signature();
    for (int i = 0; i < 100000; ++i)
        objects.Object("T", "A").End();
    for (const QByteArray &data : {lists.Data(), objects.Data()}) {
        const TFormText result = TFormReader::StreamToText(data);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QLatin1String("nesting deeper than 100 levels"))) << result.error.toStdString();
    }
    // Exactly at the limit is still a form.
    B deep;
    deep.Signature();
    // MaxNesting objects, each inside the one before it, followed by MaxNesting Ends that close
    // every open child list; this form must still convert.
    for (int i = 0; i < TFormReader::MaxNesting; ++i)
        deep.Object("T", "A").End();
    for (int i = 0; i < TFormReader::MaxNesting; ++i)
        deep.End();
    EXPECT_TRUE(TFormReader::StreamToText(deep.Data()).ok);
}

TEST(FormReader, TrailingBytesAfterTheRootAreIgnored)
{
    // Raw appends bytes after the root's closing End; these bytes must not reach the text or cause
    // an error.
    const QByteArray data = B().Signature().Object("T", "A").End().End().Raw("junk").Data();
    const TFormText result = TFormReader::StreamToText(data);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.text, Crlf("object A: T\nend\n"));
}

} // namespace

namespace {

QByteArray Fixture(const char *name)
{
    // FORM_FIXTURES is a macro that gives the fixture folder. When the open fails, the failure is
    // reported and readAll gives empty data.
    QFile file(QStringLiteral(FORM_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Binary forms written by an independent implementation of the format (Free
// Pascal's text-to-binary conversion), with the text Delphi writes for them.
TEST(FormReader, FormsWrittenByAnotherImplementation)
{
    // Each oracle has a binary .dfm and a .txt with the expected text, which is compared with the
    // converted text as std::string.
    for (const char *name : {"FormReaderOracle1", "FormReaderOracle2"}) {
        const TFormText result = TFormReader::ResourceToText(Fixture((name + std::string(".dfm")).c_str()));
        ASSERT_TRUE(result.ok) << name << ": " << result.error.toStdString();
        EXPECT_EQ(result.text.toStdString(), Fixture((name + std::string(".txt")).c_str()).toStdString()) << name;
    }
}

} // namespace
