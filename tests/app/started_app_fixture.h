// The program started as a user starts it (AppFixture), with its drawing
// tools, the splash window taken away by the user's first click, and the
// shared tool state reset before and after.
#pragma once

#include "app_fixture.h"

#include "document/quendol2_doc.h"
#include "tools/framework/recording_tool.h"
#include "tools/tool_list.h"
#include "view/window/quendol_view.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

class StartedAppFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ResetSharedToolState();
        ASSERT_TRUE(Start());
        // The user's first click only takes the splash window away.
        QTest::mouseClick(Port(), Qt::LeftButton, {}, {5, 5});
        ASSERT_EQ(g_splashWnd, nullptr);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        ResetSharedToolState();
    }

    CMainFrame& Frame() { return *app_->GetMainFrame(); }
    CQuendolView& View() { return *Frame().GetView(); }
    QWidget* Port() { return View().viewport(); }
    CQuendol2Doc& Doc() { return *app_->GetDocument(); }

    // A click on a command of the menu whose title begins with `title`, the
    // menu opened by a click on the menu bar.
    void ChooseFromMenu(const QString& title, int command)
    {
        QMenuBar* bar = Frame().menuBar();
        QMenu* menu = nullptr;
        for (QAction* item : bar->actions())
            if (item->text().startsWith(title)) menu = item->menu();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(Frame().CommandAction(command)).center());
        EXPECT_FALSE(menu->isVisible());
    }

    const DrawingTools tools_;
};
