// The style file is read once at start-up from where provided files are
// found; every editor the main window makes, in a page or a view window,
// paints with what it gives.
#include "AppPaths.h"
#include "FormContext.h"
#include "FormatEdit.h"
#include "JxFrame.h"
#include "JxMain.h"
#include "JxPopup.h"
#include "WorkspaceSettings.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(StyleFile, StartUpReadsTheProvidedFile)
{
    TFormContext context{ApplicationRegistryKey};
    const TPasTokenStyles defaults;
    {
        TMainForm form(context);
        EXPECT_EQ(form.TokenStyles(), defaults); // no file anywhere: the built-in styles
    }
    const QString path = AppPaths::WritableDataFile(StyleFileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[FORMAT]\nKEYCOLOR=RED\n");
    file.close();
    TMainForm form(context);
    QFile::remove(path);
    EXPECT_EQ(form.TokenStyles().Key.Color, 0x0000FFu);
    EXPECT_EQ(form.TokenStyles().Value, defaults.Value);
    EXPECT_EQ(form.NewPage(QStringLiteral("Unit1.pas"))->Editor->TokenStyles(), form.TokenStyles());
    TPopupForm popup(form.ViewHost(), &form);
    EXPECT_EQ(popup.Editor->TokenStyles(), form.TokenStyles());
}

} // namespace
