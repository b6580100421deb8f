/*
 * Pascal units with marked places for go-to-declaration tests, and one row per scope rule naming a
 * caret and the declarations it should reach. In the unit texts "{@Name}" marks a declaration and
 * "{^name}" a caret, and each TScopeCase refers to them by those names without the sign. AddFiles
 * writes every unit into a TMarkedFiles, and ExpectedPlaces then looks a case's targets up in that
 * same object, so AddFiles must run first. Shared and Dup are each declared in two units, so a row
 * can show which of the two declarations a rule picks.
 */
#pragma once
// The scope cases of go to declaration on a small project: the fixture
// units with their marked places, and one row per scope rule. The
// resolver, "tolvane-cli decl" and Ctrl+click in the window are all asked
// the same rows.

#include "MarkedFiles.h"

#include <vector>

namespace ScopeFixture {

// TBase supplies the member cases with their targets: a field, a virtual Run that TMain overrides,
// a default array property returning TBase for "Local[0].", and PRec, a pointer to a record, for
// "FRec.X". Its Shared and Dup are also declared in UOther and System.Helpers.
const char *const BaseUnit = R"(unit UBase;
interface
type
  {@TBase}TBase = class
    {@BaseField}FBaseField: Integer;
    procedure {@BaseRun}Run; virtual;
    property {@BaseItems}Items[I: Integer]: TBase read Get; default;
    function {@BaseGet}Get(I: Integer): TBase;
  end;
  {@PRec}PRec = ^TRec;
  {@TRec}TRec = record {@RecX}X: Integer; end;
const {@BaseShared}Shared = 1;
const {@BaseDup}Dup = 1;
function {@MakeBase}MakeBase: TBase;
implementation
procedure TBase.Run; begin end;
function TBase.Get(I: Integer): TBase; begin Result := Self; end;
function MakeBase: TBase; begin Result := nil; end;
end.
)";

// Declares a second Shared. UMain lists UOther only in its implementation uses, so the bare Shared
// in the method body expects this one over UBase's.
const char *const OtherUnit = R"(unit {@OtherUnit}UOther;
interface
const {@OtherShared}Shared = 2;
implementation
end.
)";

// A dotted unit name: UMain reaches it as "System.Helpers" and UPlain as plain "Helpers". Its Dup
// loses to UBase's, because UBase comes later in UMain's interface uses.
const char *const HelpersUnit = R"(unit {@HelpersUnit}System.Helpers;
interface
const {@HelperDup}Dup = 2;
implementation
end.
)";

// No uses clause names System, so SysConst can only be reached by the rule that every unit sees
// System.
const char *const SystemUnit = R"(unit {@SystemUnit}System;
interface
type {@TObject}TObject = class end;
const {@SysConst}SysConst = 0;
implementation
end.
)";

// Only the two uses entries matter. "Helpers" is a plain name that must find System.Helpers.pas.
// The dotted caret sits on "UOther" after "Vcl." and must find UOther.pas.
const char *const PlainUnit = R"(unit UPlain;
interface
uses {^uses-last-part}Helpers, Vcl.{^uses-dotted-plain}UOther;
implementation
end.
)";

// Holds most of the carets, and a row of ScopeCases names each one. TMain.Run has a nested routine
// whose parameter and whose local Shared test the innermost scopes, and its body checks one kind
// of lookup per statement. Unknown and Nothing are declared nowhere, the comment caret sits inside
// "//", and the reserved caret sits on "var"; all of these expect no target.
const char *const MainUnit = R"(unit {@MainUnit}{^heading}UMain;
interface
uses {^uses-dotted}System.Helpers, UBase;
type
  {@TMain}TMain = class({^ancestor}TBase)
    {@MainField}FMainField: TBase;
    {@MainRec}FRec: PRec;
    procedure {@DeclRun}{^decl-to-impl}Run; override;
    procedure {@Over1}Over(A: Integer); overload;
    procedure {@Over2}Over(A: string); overload;
  end;
procedure {@Iface}{^iface-to-body}Iface(A: Integer);
implementation
uses UOther;
const {@ImplConst}ImplConst = 1;
procedure TMain.{@ImplRun}{^impl-to-decl}Run;
{^reserved}var {@Local}Local: TBase;
  procedure {@Nested}Nested({@NestedParam}P: Integer);
  var {@NestedShared}Shared: Integer;
  begin
    {^outer-local}Local := nil;
    {^param}P := 1;
    {^local-hides}Shared := 2;
  end;
begin
  {^nested-routine}Nested(1);
  {^own-field}FMainField := nil;
  {^ancestor-field}FBaseField := 1;
  Self.{^self}FMainField := nil;
  {^impl-section}ImplConst;
  {^interface-section}Iface(1);
  {^implementation-uses}Shared;
  {^interface-uses-order}Dup;
  {^implicit-system}SysConst;
  UBase.{^unit-qualified}Shared;
  Local.{^typed-var}FBaseField;
  FMainField.{^typed-field}Run;
  FRec.{^pointer}X;
  MakeBase.{^function-result}FBaseField;
  TBase(Local).{^typecast}FBaseField;
  (Local as TMain).{^as-cast}FMainField;
  Local[0].{^default-property}FBaseField;
  inherited {^inherited}Run;
  with FRec^ do {^with}X := 2;
  {^overloads}Over(1);
  Unknown.{^unknown-type}FBaseField;
  {^nothing}Nothing;
  // {^comment}Local
end;
procedure {@ImplIface}{^body-to-iface}Iface(A: Integer); begin end;
procedure TMain.{@ImplOver2}{^impl-overload}Over(A: string); begin end;
procedure TMain.{@ImplOver1}Over(A: Integer); begin end;
end.
)";

// Includes part.inc in its interface. The caret on PartConst reaches a declaration that exists
// only in the include file.
const char *const IncludingUnit = R"(unit UInc;
interface
uses UBase;
const {@IncUnitConst}IncUnitConst = 1;
{$I part.inc}
implementation
procedure Q;
begin
  {^into-include}PartConst;
end;
end.
)";

// Has no unit heading of its own, so its names must resolve as if written in UInc: IncUnitConst
// comes from UInc itself and Shared from UBase through UInc's uses.
const char *const IncludedPart = R"(const {@PartConst}PartConst = {^from-include}IncUnitConst;
const PartBase = {^include-uses}Shared;
)";

// One go-to-declaration question. Rule is the label shown in messages, Caret is a caret name
// without "^", and Targets are declaration names without "@". An empty Targets means the lookup
// must find nothing.
struct TScopeCase {
    const char *Rule;
    const char *Caret;
    std::vector<const char *> Targets; // best first
};

const TScopeCase ScopeCases[] = {
    {"a uses entry leads to its unit", "uses-dotted", {"HelpersUnit"}},
    {"a plain uses name finds the dotted file", "uses-last-part", {"HelpersUnit"}},
    {"a dotted uses name finds the plain file", "uses-dotted-plain", {"OtherUnit"}},
    {"the unit heading is its own declaration", "heading", {"MainUnit"}},
    {"1: parameters", "param", {"NestedParam"}},
    {"1: locals outward through nested routines", "outer-local", {"Local"}},
    {"1: a local hides the units' names", "local-hides", {"NestedShared"}},
    {"1: a nested routine", "nested-routine", {"Nested"}},
    {"2: members of the method's class", "own-field", {"MainField"}},
    {"2: members of its ancestors", "ancestor-field", {"BaseField"}},
    {"3: the implementation section", "impl-section", {"ImplConst"}},
    {"3: the interface section, the declaration before the body", "interface-section", {"Iface"}},
    {"4: the implementation uses before the interface uses", "implementation-uses", {"OtherShared"}},
    {"4: each uses list from its last entry", "interface-uses-order", {"BaseDup"}},
    {"4: the implicit System unit", "implicit-system", {"SysConst"}},
    {"a class heading's ancestor", "ancestor", {"TBase"}},
    {"A.B: B in unit A", "unit-qualified", {"BaseShared"}},
    {"A.B: a variable's type", "typed-var", {"BaseField"}},
    {"A.B: a field's type", "typed-field", {"BaseRun"}},
    {"A.B: through a pointer type", "pointer", {"RecX"}},
    {"A.B: a function's result", "function-result", {"BaseField"}},
    {"A.B: a typecast", "typecast", {"BaseField"}},
    {"A.B: an as-cast", "as-cast", {"MainField"}},
    {"A.B: the default array property", "default-property", {"BaseField"}},
    {"Self.B: the enclosing class", "self", {"MainField"}},
    {"inherited: the ancestors only", "inherited", {"BaseRun"}},
    {"with: the members of its expression", "with", {"RecX"}},
    {"a declaration in an include file", "into-include", {"PartConst"}},
    {"from an include file, its unit's declarations", "from-include", {"IncUnitConst"}},
    {"from an include file, its unit's uses", "include-uses", {"BaseShared"}},
    {"a method implementation goes to its declaration", "impl-to-decl", {"DeclRun"}},
    {"a method declaration goes to its implementation", "decl-to-impl", {"ImplRun"}},
    {"the same parameters first among overloads", "impl-overload", {"Over2", "Over1"}},
    {"an interface routine goes to its body", "iface-to-body", {"ImplIface"}},
    {"a routine body goes to its interface declaration", "body-to-iface", {"Iface"}},
    {"several candidates, text order", "overloads", {"Over1", "Over2"}},
    {"no guess for a member of an unknown type", "unknown-type", {}},
    {"no declaration at all", "nothing", {}},
    {"nothing in a comment", "comment", {}},
    {"a reserved word names nothing", "reserved", {}},
};

// Writes the fixture units into FILES' folder.
inline void AddFiles(TMarkedFiles &files)
{
    files.Add(QStringLiteral("UBase.pas"), QString::fromUtf8(BaseUnit));
    files.Add(QStringLiteral("UOther.pas"), QString::fromUtf8(OtherUnit));
    files.Add(QStringLiteral("System.Helpers.pas"), QString::fromUtf8(HelpersUnit));
    files.Add(QStringLiteral("System.pas"), QString::fromUtf8(SystemUnit));
    files.Add(QStringLiteral("UPlain.pas"), QString::fromUtf8(PlainUnit));
    files.Add(QStringLiteral("UMain.pas"), QString::fromUtf8(MainUnit));
    files.Add(QStringLiteral("UInc.pas"), QString::fromUtf8(IncludingUnit));
    files.Add(QStringLiteral("part.inc"), QString::fromUtf8(IncludedPart));
}

// "PATH:LINE:COLUMN" (1-based) of each expected target of SCOPECASE, best first.
inline QStringList ExpectedPlaces(const TMarkedFiles &files, const TScopeCase &scopeCase)
{
    QStringList lines;
    // An empty Targets gives an empty list, which is the expected answer of the rows that must
    // find nothing.
    for (const char *name : scopeCase.Targets) {
        // Target returns the marked place by name. Its Line and Column count from 0, hence the + 1
        // below.
        const TMarkedPlace place = files.Target(QString::fromUtf8(name));
        lines.append(QStringLiteral("%1:%2:%3").arg(place.Path).arg(place.Line + 1).arg(place.Column + 1));
    }
    return lines;
}

} // namespace ScopeFixture
