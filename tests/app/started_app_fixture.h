// The program started as a user starts it (AppFixture), with its drawing
// tools, the splash window taken away by the user's first click, and the
// shared tool state reset before and after.
#pragma once

#include "app_fixture.h"

#include "document/quendol2_doc.h"
#include "tools/recording_tool.h"
#include "tools/tool_list.h"
#include "view/quendol_view.h"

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

    const DrawingTools tools_;
};
