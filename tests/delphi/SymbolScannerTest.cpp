// The symbol scanner on the constructs of real units and on code that does
// not balance: a table of sources and the declarations each must (and must
// not) yield.
#include "ScanFixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A source and what its scan must show. Name also becomes the test name, so names must stay
// distinct after non-alphanumerics are replaced.
struct TScanCase {
    const char *Name;
    const char *Source;
    std::vector<const char *> Present; // "KIND NAME PARENT", or with "LINE:COLUMN " before it
    // Lines that must not appear, in the same form. They pin that words such as parameters,
    // attributes or section names are not taken as declarations.
    std::vector<const char *> Absent;
};

// LINE without its position: "a.inc>1:7 const X" gives "a.inc>const X".
QString WithoutPosition(const QString &line)
{
    // The first space ends the position, along with any "file>" in front of it. For "a.inc>1:7
    // const X", space is 9 and arrow is 5, giving "a.inc>" + "const X".
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const qsizetype arrow = line.indexOf(QLatin1Char('>'));
    // A ">" after the first space belongs to the rest of the line, such as an operator's name, and
    // is not a file prefix.
    const QString file = arrow >= 0 && arrow < space ? line.left(arrow + 1) : QString();
    return file + line.mid(space + 1);
}

// Whether LINES hold WANTED, compared with positions when WANTED has one.
bool HasLine(const QStringList &lines, const QString &wanted)
{
    // A wanted line is positioned when its first word holds ':', as in "4:3 enum TColor" or
    // "Part.inc>1:7 const FromPart". An unpositioned one such as "enum TColor" is compared with
    // each line's position removed.
    const bool positioned = wanted.section(QLatin1Char(' '), 0, 0).contains(QLatin1Char(':'));
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return (positioned ? line : WithoutPosition(line)) == wanted;
    });
}

// Positions are 1-based. In "  TColor = (clRed", TColor starts at column 3, and clRed at 13
// because "TColor = (" takes columns 3 to 12. Several cases leave the text unbalanced: a
// conditional that opens two blocks, an extra end, a class or comment never closed. They check
// that the declarations after the damage still come out with the right parent. The include names
// used here are exactly those the test's table reader serves.
const TScanCase ScanCases[] = {
    {"every kind of type",
     "unit U;\ninterface\ntype\n"
     "  TColor = (clRed, clGreen = 5);\n"
     "  TAlias = Integer;\n"
     "  TRec = packed record A: Integer; end;\n"
     "  IThing = interface ['{00000000-0000-0000-0000-000000000000}'] procedure Go; end;\n"
     "  TThing = class(TObject, IThing) procedure Go; end;\n"
     "  TClassRef = class of TThing;\n"
     "  PRec = ^TRec;\n"
     "  TArr = array of TRec;\n"
     "  TSet = set of (sa, sb);\n"
     "  TProc = procedure(X: Integer) of object;\n"
     "  TFunc = reference to function: Integer;\n"
     "  TOld = object(TBase) F: Integer; end;\n"
     "  IDisp = dispinterface ['{1}'] end;\n"
     "implementation\nend.\n",
     {"4:3 enum TColor", "4:13 enum-member clRed TColor", "4:20 enum-member clGreen TColor", "5:3 alias TAlias",
      "6:3 record TRec", "6:24 field A TRec", "7:3 interface IThing", "procedure Go IThing", "8:3 class TThing",
      "procedure Go TThing", "alias TClassRef", "alias PRec", "alias TArr", "alias TSet", "enum-member sa TSet",
      "alias TProc", "alias TFunc", "class TOld", "field F TOld", "interface IDisp"},
     {"parameter X TProc"}},
    {"routines of every kind and their implementations",
     "unit U;\ninterface\ntype\n"
     "  TFoo = class\n"
     "    constructor Create(AOwner: TObject);\n"
     "    destructor Destroy; override;\n"
     "    class function Make: TFoo; static;\n"
     "  end;\n"
     "  TVec = record class operator Add(const A, B: TVec): TVec; end;\n"
     "procedure Run(X: Integer); overload;\n"
     "function Calc: Integer;\n"
     "implementation\n"
     "constructor TFoo.Create(AOwner: TObject); begin end;\n"
     "destructor TFoo.Destroy; begin end;\n"
     "class function TFoo.Make: TFoo; begin Result := nil; end;\n"
     "class operator TVec.Add(const A, B: TVec): TVec; begin end;\n"
     "procedure Run(X: Integer); begin end;\n"
     "function Calc: Integer; begin Result := 1; end;\n"
     "end.\n",
     {"constructor Create TFoo", "destructor Destroy TFoo", "function Make TFoo", "operator Add TVec",
      "10:11 procedure Run", "11:10 function Calc", "13:18 method-impl Create TFoo", "method-impl Destroy TFoo",
      "method-impl Make TFoo", "method-impl Add TVec", "17:11 procedure Run", "18:10 function Calc"},
     {}},
    {"fields, properties and sections of a class",
     "type TFoo = class(TComponent)\n"
     "  strict private\n"
     "    FCount: Integer;\n"
     "    class var FInstance: TFoo;\n"
     "  private\n"
     "    [Weak] FOwner: TFoo;\n"
     "    FA, FB: string;\n"
     "  protected\n"
     "    const Limit = 10;\n"
     "  public\n"
     "    property Items[Index: Integer]: string read GetItem; default;\n"
     "    property Count: Integer read FCount;\n"
     "    class property Instance: TFoo read FInstance;\n"
     "  published\n"
     "    property Owner: TFoo read FOwner write FOwner;\n"
     "  end;\n",
     {"field FCount TFoo", "field FInstance TFoo", "6:12 field FOwner TFoo", "field FA TFoo", "field FB TFoo",
      "const Limit TFoo", "property Items TFoo", "property Count TFoo", "property Instance TFoo",
      "property Owner TFoo"},
     {"field private TFoo", "field strict TFoo"}},
    {"constants, variables and labels",
     "const\n  Answer = 42;\n  Greeting: string = 'Hi'#13#10'there';\n"
     "resourcestring\n  SError = 'Error: ''%s''';\n"
     "var\n  Global, Other: Integer;\n"
     "threadvar\n  PerThread: Integer;\n"
     "procedure P;\nlabel 10, Done;\nconst Local = 1;\nvar L: Integer;\nbegin\nend;\n",
     {"2:3 const Answer", "const Greeting", "resourcestring SError", "var Global", "var Other", "threadvar PerThread",
      "label 10 P", "label Done P", "const Local P", "var L P"},
     {}},
    {"generics",
     "type\n"
     "  TList<T> = class FItems: array of T; function Get(I: Integer): T; end;\n"
     "  TPairs<K, V: class, constructor> = class(TList<TPair<K, V>>) P: TDictionary<K, V>.TPair; end;\n"
     "  TAfter = Integer;\n"
     "implementation\n"
     "function TList<T>.Get(I: Integer): T; begin Result := FItems[I]; end;\n"
     "function Max<T>(A, B: T): T; begin end;\n",
     {"class TList", "field FItems TList", "function Get TList", "class TPairs", "field P TPairs", "alias TAfter",
      "6:19 method-impl Get TList", "function Max"},
     {"class TPair"}},
    {"attributes",
     "type\n"
     "  [Attr('x', 1), Other]\n"
     "  TFoo = class\n"
     "    [Weak] FParent: TFoo;\n"
     "    [Stored(False)] property Name: string read FName;\n"
     "  end;\n"
     "procedure P([Ref] const X: Integer);\n",
     {"3:3 class TFoo", "4:12 field FParent TFoo", "property Name TFoo", "procedure P"},
     {"class Attr", "field Weak TFoo"}},
    {"class and record helpers",
     "type\n"
     "  TFooHelper = class helper for TFoo procedure Hello; end;\n"
     "  TIntHelper = record helper for Integer function Twice: Integer; end;\n"
     "implementation\n"
     "procedure TFooHelper.Hello; begin end;\n",
     {"class TFooHelper", "procedure Hello TFooHelper", "record TIntHelper", "function Twice TIntHelper",
      "method-impl Hello TFooHelper"},
     {}},
    {"nested types, constants and records with variants",
     "type TOuter = class\n"
     "  type\n"
     "    TInner = record\n"
     "      Q: Integer;\n"
     "      case Kind: Byte of\n"
     "        0: (X: Double);\n"
     "        1: (Y, Z: Single; case Boolean of True: (W: Char));\n"
     "    end;\n"
     "  const Limit = 10;\n"
     "  var FIn: TInner;\n"
     "end;\n",
     {"record TInner TOuter", "field Q TOuter.TInner", "field Kind TOuter.TInner", "field X TOuter.TInner",
      "field Y TOuter.TInner", "field Z TOuter.TInner", "field W TOuter.TInner", "const Limit TOuter",
      "field FIn TOuter"},
     {}},
    {"nested routines and the locals of methods",
     "implementation\n"
     "procedure TFoo.Run(A: Integer);\n"
     "var I: Integer;\n"
     "  procedure Inner(Z: Integer);\n"
     "  var J: Integer;\n"
     "  begin\n"
     "  end;\n"
     "begin\n"
     "end;\n",
     {"method-impl Run TFoo", "var I TFoo.Run", "procedure Inner TFoo.Run", "var J TFoo.Run.Inner"},
     {"parameter A TFoo.Run"}},
    {"strings with character codes, quotes and comment marks",
     "const\n"
     "  S1 = #13#10'{not a comment'#$41;\n"
     "  S2 = 'it''s // no comment';\n"
     "  S3 = '(* neither';\n"
     "  S4 = 1;\n",
     {"const S1", "const S2", "const S3", "5:3 const S4"},
     {}},
    {"comments of every form, a brace inside (* *)",
     "{ a (* b }\n"
     "const A = 1; (* { *)\n"
     "const B = 2; // {\n"
     "const C = 3; { (* }\n"
     "const D = 4;\n",
     {"2:7 const A", "3:7 const B", "4:7 const C", "5:7 const D"},
     {}},
    {"both branches of a conditional class heading",
     "type\n"
     "{$IFDEF A}\n"
     "  TFoo = class(TBase1)\n"
     "{$ELSE}\n"
     "  TFoo = class(TBase2)\n"
     "{$ENDIF}\n"
     "    procedure Run;\n"
     "  end;\n"
     "  TNext = record end;\n",
     {"3:3 class TFoo", "5:3 class TFoo", "procedure Run TFoo", "record TNext"},
     {}},
    {"both branches of conditional routine headings",
     "interface\n"
     "{$IF Defined(A)}\n"
     "procedure X(A: Integer);\n"
     "{$ELSE}\n"
     "procedure X(A: string);\n"
     "{$IFEND}\n"
     "procedure Y;\n",
     {"3:11 procedure X", "5:11 procedure X", "procedure Y"},
     {}},
    {"a conditional that opens two blocks and closes one",
     "implementation\n"
     "procedure A;\n"
     "begin\n"
     "{$IFDEF X}\n"
     "  if B then begin\n"
     "{$ELSE}\n"
     "  if C then begin\n"
     "{$ENDIF}\n"
     "    D;\n"
     "  end;\n"
     "end;\n"
     "procedure B;\n"
     "var V: Integer;\n"
     "begin\n"
     "end;\n"
     "function C: Integer; begin end;\n",
     {"procedure A", "12:11 procedure B", "var V B", "function C"},
     {"procedure B A"}},
    {"an end too many",
     "implementation\n"
     "procedure A;\n"
     "begin\n"
     "  end;\n"
     "end;\n"
     "procedure B; begin end;\n"
     "const K = 1;\n",
     {"procedure A", "procedure B", "const K"},
     {}},
    {"a class that is never closed",
     "type\n"
     "  TA = class\n"
     "    FX: Integer;\n"
     "  TB = class\n"
     "    FY: Integer;\n"
     "  end;\n"
     "  TC = Integer;\n",
     {"field FX TA", "4:3 class TB", "field FY TB", "alias TC"},
     {"field TB TA"}},
    {"a string and a comment that are never closed",
     "const A = 'unclosed;\n"
     "const B = 2; { unclosed comment\n"
     "const C = 3; (* unclosed too\n"
     "const D = 4;\n",
     {"const A", "2:7 const B", "3:7 const C", "4:7 const D"},
     {}},
    {"include files read in place",
     "const Before = 0;\n"
     "{$I Part.inc}\n"
     "{$INCLUDE 'other'}\n"
     "{$I+} {$i %DATE%}\n"
     "const After = 1;\n",
     {"const Before", "Part.inc>1:7 const FromPart", "Other>1:5 var FromOther", "5:7 const After"},
     {}},
    {"an include file inside a class",
     "type TFoo = class\n"
     "  {$I members.inc}\n"
     "end;\n"
     "const After = 1;\n",
     {"members.inc>1:11 procedure FromInclude TFoo", "const After"},
     {}},
    {"escaped names and context words as names",
     "var &begin: Integer;\n"
     "  Default, Helper, Strict: Integer;\n"
     "procedure &End;\n",
     {"1:6 var begin", "var Default", "var Helper", "var Strict", "procedure End"},
     {}},
    {"a program with its main block",
     "program P;\n"
     "uses A in 'a.pas';\n"
     "var G: Integer;\n"
     "procedure Q; var L: Integer; begin end;\n"
     "begin\n"
     "  Q;\n"
     "end.\n"
     "procedure AfterTheEnd; begin end;\n",
     {"var G", "procedure Q", "var L Q"},
     {"procedure AfterTheEnd"}},
    {"anonymous methods and inline variables",
     "implementation\n"
     "procedure A;\n"
     "begin\n"
     "  var X := 5;\n"
     "  var S: string;\n"
     "  for var I := 0 to 3 do;\n"
     "  Run(procedure(Y: Integer) begin Z; end);\n"
     "  Run(function: Integer begin Result := 1; end);\n"
     "end;\n"
     "procedure B; begin end;\n",
     {"4:7 var X A", "var S A", "var I A", "10:11 procedure B"},
     {"procedure B A"}},
    {"Free Pascal's generics, operators and routine attributes",
     "interface\n"
     "type\n"
     "  generic TG<T> = class F: T; end;\n"
     "  TS = specialize TG<Integer>;\n"
     "operator + (const A, B: TV) R: TV;\n"
     "implementation\n"
     "procedure P; [public, alias: 'P1']; begin end;\n"
     "operator + (const A, B: TV) R: TV; begin end;\n",
     {"3:11 class TG", "field F TG", "alias TS", "5:10 operator +", "procedure P"},
     {"field T TG"}},
    {"method resolution clauses and directives in classes",
     "type TFoo = class(TInterfacedObject, IFoo)\n"
     "  procedure IFoo.Run = DoRun;\n"
     "  procedure DoRun; virtual; abstract;\n"
     "  function Get: Integer; overload; stdcall;\n"
     "  FLater: Integer;\n"
     "  Static: Boolean;\n"
     "end;\n",
     {"procedure DoRun TFoo", "function Get TFoo", "field FLater TFoo", "field Static TFoo"},
     {"procedure Run TFoo"}},
    {"a body in each branch of a conditional after one heading",
     "implementation\n"
     "function F(S: string): string;\n"
     "{$IFDEF A}\n"
     "var J: Integer;\n"
     "begin\n"
     "end;\n"
     "{$ELSE}\n"
     "  function Inner: Integer; begin end;\n"
     "var I: Integer;\n"
     "begin\n"
     "end;\n"
     "{$ENDIF}\n"
     "procedure After; begin end;\n",
     {"var J F", "function Inner F", "var I F", "13:11 procedure After"},
     {"var I", "function Inner"}},
    {"the variable of an exception handler",
     "implementation\n"
     "procedure P;\n"
     "begin\n"
     "  try except on E: Exception do Log(E.Message); end;\n"
     "end;\n",
     {"4:17 var E P"},
     {}},
    {"a package's requires and contains lists",
     "package Pkg;\nrequires rtl, vcl;\ncontains UnitA in 'UnitA.pas', UnitB;\nend.\n",
     {},
     {"var rtl", "var UnitA"}},
};

class ScanTable : public ::testing::TestWithParam<TScanCase> {};

// Fails once for each missing or unwanted line, and each failure prints the whole rendering for
// context.
TEST_P(ScanTable, YieldsTheDeclarations)
{
    const TScanCase &scanCase = GetParam();
    // Serves the three include names the cases use. Matching ignores case, so {$INCLUDE 'other'}
    // reads "Other" and its lines render as "Other>".
    TTableIncludes includes({{QStringLiteral("Part.inc"), "const FromPart = 1;"},
                             {QStringLiteral("Other"), "var FromOther: Integer;"},
                             {QStringLiteral("members.inc"), "procedure FromInclude;"}});
    // RenderSymbols keeps declarations only, so with-scopes and other kinds never meet Present or
    // Absent.
    const QStringList lines = RenderSymbols(ScanText(scanCase.Source, &includes));
    for (const char *wanted : scanCase.Present)
        EXPECT_TRUE(HasLine(lines, QString::fromUtf8(wanted))) << wanted << "\nin:\n" << lines.join('\n').toStdString();
    for (const char *unwanted : scanCase.Absent)
        EXPECT_FALSE(HasLine(lines, QString::fromUtf8(unwanted))) << unwanted << "\nin:\n" << lines.join('\n').toStdString();
}

// Test names may hold only letters, digits and '_', so "an end too many" becomes
// "an_end_too_many".
INSTANTIATE_TEST_SUITE_P(Scanner, ScanTable, ::testing::ValuesIn(ScanCases),
                         [](const ::testing::TestParamInfo<TScanCase> &info) {
                             std::string name;
                             for (const char *c = info.param.Name; *c; ++c)
                                 name += std::isalnum(uchar(*c)) ? *c : '_';
                             return name;
                         });

TEST(Scanner, UnitNameAndUsesLists)
{
    // Two uses lists, one per section, and an in-path with a doubled quote.
    const TUnitSymbols unit = ScanText("unit Sample.Core;\n"
                                       "interface\n"
                                       "uses System.SysUtils, Classes in 'lib\\Cl''s.pas';\n"
                                       "implementation\n"
                                       "uses\n"
                                       "  Math;\n"
                                       "end.\n");
    EXPECT_EQ(unit.SourceKind, TSourceKind::Unit);
    EXPECT_EQ(unit.UnitName, QStringLiteral("Sample.Core"));
    // Positions count from 0: "Sample.Core" follows "unit " on the first line, at column 5.
    EXPECT_EQ(unit.UnitNameLine, 0u);
    EXPECT_EQ(unit.UnitNameColumn, 5u);
    ASSERT_EQ(unit.Uses.size(), 3u);
    EXPECT_EQ(unit.Uses[0].Name, QStringLiteral("System.SysUtils"));
    EXPECT_EQ(unit.Uses[0].Section, TSection::Interface);
    EXPECT_EQ(unit.Uses[0].Column, 5u);
    // EndColumn is just past the name: 5 plus the 15 characters of "System.SysUtils" gives 20.
    EXPECT_EQ(unit.Uses[0].EndColumn, 20u);
    EXPECT_EQ(unit.Uses[1].Name, QStringLiteral("Classes"));
    // The quoted path loses its quotes, and its doubled quote becomes one.
    EXPECT_EQ(unit.Uses[1].InPath, QStringLiteral("lib\\Cl's.pas"));
    EXPECT_EQ(unit.Uses[2].Name, QStringLiteral("Math"));
    EXPECT_EQ(unit.Uses[2].Section, TSection::Implementation);
    EXPECT_EQ(unit.Uses[2].Line, 5u);
    EXPECT_EQ(unit.Uses[2].Column, 2u);
}

TEST(Scanner, ColumnsCountUtf16UnitsInBothEncodings)
{
    // "ä" is one unit, "😀" two; in Windows-1252 every byte is one.
    const TUnitSymbols utf8 = ScanText("const {\xC3\xA4\xF0\x9F\x98\x80} X = 1;");
    ASSERT_EQ(utf8.Symbols.size(), 1u);
    // Counting UTF-16 units, "const {" takes columns 0 to 6, the "ä" 7, the four-byte character 8
    // and 9, "}" 10 and a space 11, so X is at 12.
    EXPECT_EQ(utf8.Symbols[0].Column, 12u);
    const TUnitSymbols single = ScanText("const {\xE4\xE4} Y\xE4 = 1;");
    ASSERT_EQ(single.Symbols.size(), 1u);
    // Read one byte per character, "const {" takes columns 0 to 6, the two E4 bytes 7 and 8, "}" 9
    // and a space 10, so Y is at 11.
    EXPECT_EQ(single.Symbols[0].Column, 11u);
    EXPECT_EQ(single.NameText(0), QStringLiteral("Y\u00E4"));
}

TEST(Scanner, IncludeDirectivesAskOnlyForFileNames)
{
    TTableIncludes includes({{QStringLiteral("a.inc"), "{$I a.inc} const InA = 1;"}});
    // {$I+} and {$I-} are switches, {$I %DATE%} is a built-in value and {$IFDEF I} is a condition;
    // none of them asks the reader for a file.
    const TUnitSymbols unit = ScanText("{$I+}{$I-}{$I %DATE%}{$IFDEF I}{$ENDIF}{$I a.inc}{$INCLUDE missing.inc}", &includes);
    // The file that includes itself is read once; the missing one is recorded.
    EXPECT_EQ(includes.Requests, QStringList({QStringLiteral("a.inc"), QStringLiteral("a.inc"),
                                              QStringLiteral("missing.inc")}));
    EXPECT_EQ(RenderSymbols(unit), QStringList{QStringLiteral("a.inc>1:18 const InA")});
    // Three directives are recorded: the outer a.inc, its self-include and missing.inc.
    ASSERT_EQ(unit.Includes.size(), 3u);
    // Included is an index into Files, here 1 for /inc/a.inc, or -1 when the reader found nothing.
    EXPECT_EQ(unit.Includes[0].Included, 1);
    EXPECT_EQ(unit.Includes[2].Name, QStringLiteral("missing.inc"));
    EXPECT_EQ(unit.Includes[2].Included, -1);
    EXPECT_EQ(unit.Files, QStringList({QStringLiteral("/src/Test.pas"), QStringLiteral("/inc/a.inc")}));
}

// Reads a stored text whose include names lead to files that include each other; TEchoIncludes
// answers every name with that same text.
TEST(Scanner, IncludeFilesThatIncludeEachOtherAreReadABoundedNumberOfTimes)
{
    // A fuzz finding: twelve names, each file including the eleven others,
    // grew as 12 * 11 * 10 ... and ran out of memory.
    QFile fixture(QStringLiteral(DELPHI_FIXTURES "/include-fanout.pas"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    // Built with no limit of its own, so only the scanner's bound stops the reads.
    TEchoIncludes includes(bytes);
    const TUnitSymbols unit = ScanText(bytes, &includes);
    // The source plus one path per distinct include name, since each name is read as "/echo/" plus
    // that name; repeated reads of a name add no file.
    EXPECT_EQ(unit.Files.size(), 13);
    // The recorded directives stay within MaxIncludeReads * 12 + 12, a bound linear in the twelve
    // names rather than one that grows with each level of nesting.
    EXPECT_LE(unit.Includes.size(), std::size_t(MaxIncludeReads) * 12 + 12);
}

TEST(Scanner, TypeNamesFollowWhatTheResolverNeeds)
{
    // TypeNameText keeps dotted type names and drops generic arguments: "Vcl.Forms.TForm<Integer>"
    // gives "Vcl.Forms.TForm", and "TDictionary<K, V>.TPair" gives "TDictionary.TPair". A pointer,
    // an array, a "type" alias and an absolute variable all name TFoo. The method implementation
    // names its class path, "TOuter.TInner".
    const TUnitSymbols unit = ScanText("type\n"
                                       "  TFoo = class(Vcl.Forms.TForm<Integer>, IFoo) F: TDictionary<K, V>.TPair;\n"
                                       "    function Get: TBar; property P: TBaz read F; end;\n"
                                       "  PFoo = ^TFoo; TArr = array[0..1] of TFoo; TSame = type TFoo;\n"
                                       "var A: array of TFoo; B: TFoo absolute A;\n"
                                       "implementation\n"
                                       "function TOuter.TInner<T>.Get: TBar; begin end;\n");
    QStringList types;
    for (int i = 0; i < int(unit.Symbols.size()); ++i)
        types.append(unit.NameText(i) + QLatin1Char('=') + unit.TypeNameText(i));
    EXPECT_EQ(types, QStringList({"TFoo=Vcl.Forms.TForm", "F=TDictionary.TPair", "Get=TBar", "P=TBaz", "PFoo=TFoo",
                                  "TArr=TFoo", "TSame=TFoo", "A=TFoo", "B=TFoo", "Get=TOuter.TInner"}));
    // Symbols 7 and 8 are A and B; only A, declared as "array of TFoo", carries sfArrayOf.
    EXPECT_TRUE(unit.Symbols[7].Flags & sfArrayOf);
    EXPECT_FALSE(unit.Symbols[8].Flags & sfArrayOf);
}

TEST(Scanner, RangesAndFlagsOfRoutines)
{
    const TUnitSymbols unit = ScanText("unit U;\ninterface\n"
                                       "type TFoo = class; TFoo = class end;\n"
                                       "procedure P;\n"
                                       "implementation\n"
                                       "procedure Q; forward;\n"
                                       "procedure P;\n"
                                       "begin\n"
                                       "  if X then begin end;\n"
                                       "end;\n"
                                       "procedure Q; begin end;\n"
                                       "end.\n");
    // Six declarations in order: TFoo declared forward as "class;", the full TFoo, P in the
    // interface, Q forward in the implementation, then the bodies of P and Q.
    ASSERT_EQ(unit.Symbols.size(), 6u);
    EXPECT_TRUE(unit.Symbols[0].Flags & sfForward);
    EXPECT_FALSE(unit.Symbols[1].Flags & sfForward);
    const TSymbol &body = unit.Symbols[4];
    EXPECT_EQ(unit.NameText(4), QStringLiteral("P"));
    EXPECT_EQ(body.Flags & (sfHasBody | sfImplements), sfHasBody | sfImplements);
    EXPECT_EQ(body.EndLine, 9u);
    EXPECT_EQ(body.EndColumn, 3u);
    EXPECT_TRUE(unit.Symbols[3].Flags & sfForward);
    // Q's body implements the forward declaration at index 3.
    EXPECT_TRUE(unit.Symbols[5].Flags & sfImplements);
    // Section tells P's interface heading apart from its body.
    EXPECT_EQ(unit.Symbols[2].Section, TSection::Interface);
    EXPECT_EQ(unit.Symbols[4].Section, TSection::Implementation);
}

TEST(Scanner, WithStatementsOpenScopesOverTheirStatements)
{
    const TUnitSymbols unit = ScanText("procedure P;\n"
                                       "begin\n"
                                       "  with A, B.C do\n"
                                       "    Foo;\n"
                                       "  with TFoo(X) do begin\n"
                                       "    Bar;\n"
                                       "  end;\n"
                                       "end;\n");
    QStringList scopes;
    for (int i = 0; i < int(unit.Symbols.size()); ++i) {
        const TSymbol &symbol = unit.Symbols[size_t(i)];
        // Each expression of a with list gets its own scope over the same range, and for "TFoo(X)"
        // the type name is the typecast's TFoo.
        if (symbol.Kind == TSymbolKind::WithScope)
            scopes.append(QStringLiteral("%1 %2:%3-%4:%5")
                              .arg(unit.TypeNameText(i))
                              .arg(symbol.Line + 1)
                              .arg(symbol.Column + 1)
                              .arg(symbol.EndLine + 1)
                              .arg(symbol.EndColumn + 1));
    }
    EXPECT_EQ(scopes, QStringList({"A 3:15-4:9", "B.C 3:15-4:9", "TFoo 5:16-7:6"}));
}

} // namespace
