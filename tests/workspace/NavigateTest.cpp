// Go to declaration in the main window: every scope row of the resolver's
// table asked by Ctrl+click and by F12's command, the choice among several
// declarations, the status text when there is none, and the way back and
// forward across pages.
#include "JumpHistory.h"
#include "JxDeclChoice.h"
#include "LangStr.h"
#include "PagesFixture.h"
#include "ScopeCases.h"
#include "SymbolNavigator.h"

#include <QMouseEvent>

#include <cctype>

namespace {

using ScopeFixture::TScopeCase;

// Parameterised over the scope table. Each case names a caret marker in the generated files and
// expects the places ScopeFixture gives for it.
class NavigateScope : public TPagesTest, public ::testing::WithParamInterface<TScopeCase> {
protected:
    void SetUp() override
    {
        TPagesTest::SetUp();
        // The files are written into the fixture's temporary folder before any page opens, so
        // OpenAt can load them by path.
        Files = std::make_unique<TMarkedFiles>(Dir.path());
        ScopeFixture::AddFiles(*Files);
        // Stands in for the choice dialog. It records every offered row as "file:line" and picks
        // the first, so cases with several declarations compare the offered list instead of a
        // landing place.
        Form->Dialogs.ChooseDeclaration = [this](const std::vector<TDeclChoiceRow> &rows) {
            for (const TDeclChoiceRow &row : rows)
                Offered << QStringLiteral("%1:%2").arg(row.File).arg(row.Line);
            return 0;
        };
        // A fixed size and a shown window give the editor real geometry, which the pixel
        // arithmetic in CtrlClick needs.
        Form->resize(1000, 800);
        Form->show();
    }

    // Opens the caret's file with the caret in view, the index built.
    TFormatEdit &OpenAt(const TMarkedPlace &caret)
    {
        Form->OpenFileByName(caret.Path);
        // UpdateAll and then WaitForBuild make the index ready before the caret is placed. A jump
        // asked for earlier could find nothing.
        Form->UpdateAll();
        Form->Navigator->WaitForBuild();
        TFormatEdit &editor = *Form->CurrentFrame->Editor;
        editor.SetSelPoint(TPoint{caret.Column, caret.Line});
        // Centring keeps the caret's line inside the view, so the click lands on visible text.
        editor.ShowLineCentred(caret.Line, editor.TopIndex());
        return editor;
    }

    void CtrlClick(TFormatEdit &editor, TPoint at)
    {
        // Turns a text position into viewport pixels. The column offset from LeftIndex is
        // multiplied by the character width and added to LeftFrame; the line offset from TopIndex
        // is multiplied by the item height. The +1 lands inside the cell rather than on its edge.
        // For example, column 10 with LeftIndex 0, width 8 and frame 30 gives x = 30 + 80 + 1 =
        // 111.
        const QPointF pixel(editor.LeftFrame() + (at.X - editor.LeftIndex()) * editor.CharWidth() + 1,
                            (at.Y - editor.TopIndex()) * editor.ItemHeight() + 1);
        QMouseEvent press(QEvent::MouseButtonPress, pixel, editor.viewport()->mapToGlobal(pixel), Qt::LeftButton,
                          Qt::LeftButton, Qt::ControlModifier);
        // Only the press is sent; the Ctrl-modified press alone is what the test expects to start
        // the jump.
        QApplication::sendEvent(editor.viewport(), &press);
    }

    // Where the page shows a selection after the jump, as "PATH:LINE:COLUMN";
    // the choices offered when there were several.
    QStringList Landed(const TMarkedPlace &caret) const
    {
        // When there are several declarations the chooser takes the place of the jump, so its
        // offered rows are the result.
        if (!Offered.isEmpty())
            return Offered;
        const TEditFrame *frame = Form->CurrentFrame;
        // Still on the caret's page with nothing selected means no jump happened, which is
        // reported as an empty list.
        if (frame->FileName == caret.Path && !frame->Editor->Selected())
            return {};
        const TPoint start = frame->Editor->BlockStart();
        // BlockStart counts lines and columns from 0, while the result counts from 1.
        return {QStringLiteral("%1:%2:%3").arg(frame->FileName).arg(start.Y + 1).arg(start.X + 1)};
    }

    QStringList Expected(const TScopeCase &scopeCase) const
    {
        QStringList places = ScopeFixture::ExpectedPlaces(*Files, scopeCase);
        // Several places are compared with the chooser's "file:line" rows. section(':', 0, -2)
        // drops the last field, so "a/u.pas:12:5" becomes "a/u.pas:12", and separators are made
        // native to match row.File.
        if (places.size() > 1) {
            for (QString &place : places)
                place = QDir::toNativeSeparators(place.section(QLatin1Char(':'), 0, -2));
        }
        return places;
    }

    std::unique_ptr<TMarkedFiles> Files;
    QStringList Offered;
};

TEST_P(NavigateScope, CtrlClickFindsWhatTheResolverFinds)
{
    const TScopeCase &scopeCase = GetParam();
    const TMarkedPlace caret = Files->Caret(QString::fromUtf8(scopeCase.Caret));
    TFormatEdit &editor = OpenAt(caret);
    CtrlClick(editor, TPoint{caret.Column, caret.Line});
    EXPECT_EQ(Landed(caret), Expected(scopeCase)) << scopeCase.Rule;
}

TEST_P(NavigateScope, TheCommandFindsTheSame)
{
    const TScopeCase &scopeCase = GetParam();
    const TMarkedPlace caret = Files->Caret(QString::fromUtf8(scopeCase.Caret));
    OpenAt(caret);
    Form->Action(QStringLiteral("GotoDeclarationAction1"))->trigger();
    EXPECT_EQ(Landed(caret), Expected(scopeCase)) << scopeCase.Rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, NavigateScope, ::testing::ValuesIn(ScopeFixture::ScopeCases),
                         [](const ::testing::TestParamInfo<TScopeCase> &info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character of the caret marker becomes '_'. For example,
                             // "ancestor-field" gives "ancestor_field".
                             std::string name;
                             for (const char *c = info.param.Caret; *c; ++c)
                                 name += std::isalnum(uchar(*c)) ? *c : '_';
                             return name;
                         });

// Reuses the parameterised fixture's setup for plain tests.
class Navigate : public NavigateScope {};

TEST_F(Navigate, NoDeclarationIsNamedInTheStatusBar)
{
    TFormatEdit &editor = OpenAt(Files->Caret(QStringLiteral("nothing")));
    // The name expected in the status text is the caret's line from the caret up to the first ';',
    // trimmed.
    const QString name = editor.TextLine(editor.SelPoint().Y).mid(editor.SelPoint().X).section(QLatin1Char(';'), 0, 0);
    Form->Action(QStringLiteral("GotoDeclarationAction1"))->trigger();
    EXPECT_EQ(Form->NavigateStatusText(),
              FormatLangStr(GetLangStr(22803, QStringLiteral("Keine Deklaration für '%s' gefunden")), {name.trimmed()}));
}

TEST_F(Navigate, BackAndForwardAcrossPages)
{
    const TMarkedPlace caret = Files->Caret(QStringLiteral("ancestor-field"));
    const TMarkedPlace target = Files->Target(QStringLiteral("BaseField"));
    OpenAt(caret);
    Form->Action(QStringLiteral("GotoDeclarationAction1"))->trigger();
    ASSERT_EQ(Form->CurrentFrame->FileName, target.Path);
    Form->Action(QStringLiteral("NavigateBackAction1"))->trigger();
    EXPECT_EQ(Form->CurrentFrame->FileName, caret.Path);
    // Back returns to the exact column and line the jump started from, even on another page.
    EXPECT_EQ(Form->CurrentFrame->Editor->SelPoint(), (TPoint{caret.Column, caret.Line}));
    Form->Action(QStringLiteral("NavigateForwardAction1"))->trigger();
    EXPECT_EQ(Form->CurrentFrame->FileName, target.Path);
    EXPECT_EQ(Form->CurrentFrame->Editor->SelPoint().Y, target.Line);
    Form->Action(QStringLiteral("NavigateForwardAction1"))->trigger(); // nothing further: stays
    EXPECT_EQ(Form->CurrentFrame->FileName, target.Path);
}

TEST_F(Navigate, AnEditedPageIsIndexedFromItsText)
{
    // A declaration typed into the open page is found before any save.
    TFormatEdit &editor = OpenAt(Files->Caret(QStringLiteral("nothing")));
    const TPoint caret = editor.SelPoint();
    const QString name = editor.TextLine(caret.Y).mid(caret.X).section(QLatin1Char(';'), 0, 0).trimmed();
    // The line index where the constant is inserted. "const " is six characters long, so the
    // declared name starts at column 6.
    const int implementationConst = 14;
    editor.SetSelPoint(TPoint{0, implementationConst});
    editor.SetSelText(QStringLiteral("const %1 = 1;\n").arg(name));
    // The caret's text lies below the inserted line, so it is now one line lower.
    editor.SetSelPoint(TPoint{caret.X, caret.Y + 1});
    Form->Action(QStringLiteral("GotoDeclarationAction1"))->trigger();
    EXPECT_EQ(Form->CurrentFrame->Editor->BlockStart(), (TPoint{6, implementationConst}));
}

TEST(JumpHistory, BackAndForwardKeepTheirPlaces)
{
    TJumpHistory history;
    TJumpPlace to;
    // With no jump recorded, Back has nothing to return and fails.
    EXPECT_FALSE(history.Back({QStringLiteral("a"), 1, 1}, to));
    history.Jumped({QStringLiteral("a"), 1, 1});
    history.Jumped({QStringLiteral("b"), 2, 2});
    // Back is given the current place "c" and returns the last jump "b". It keeps "c" so that
    // Forward can return to it.
    ASSERT_TRUE(history.Back({QStringLiteral("c"), 3, 3}, to));
    EXPECT_EQ(to, (TJumpPlace{QStringLiteral("b"), 2, 2}));
    ASSERT_TRUE(history.Forward({QStringLiteral("b"), 2, 2}, to));
    EXPECT_EQ(to, (TJumpPlace{QStringLiteral("c"), 3, 3}));
    // The same variable serves as both current place and target; from "c" it steps back to "b".
    ASSERT_TRUE(history.Back(to, to));
    history.Jumped({QStringLiteral("d"), 4, 4}); // a new jump ends the way forward
    EXPECT_FALSE(history.CanForward());
    // Only the nearest MaxPlaces places stay.
    for (int i = 0; i < 2 * TJumpHistory::MaxPlaces; ++i)
        history.Jumped({QStringLiteral("x"), i, 0});
    int backs = 0;
    for (TJumpPlace current; history.Back(current, to); current = to)
        ++backs;
    EXPECT_EQ(backs, TJumpHistory::MaxPlaces);
    EXPECT_EQ(to.Line, TJumpHistory::MaxPlaces);
}

} // namespace
