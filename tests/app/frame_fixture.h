// A main window on a new drawing, without the application object and without
// the splash window. The document's settings files and parts folder go to a
// temporary folder.
#pragma once

#include "app/main_frame.h"
#include "app/splash_wnd.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/recent_file_list.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder_.isValid());
        savedDataFolder_ = g_dataFolder;
        savedPartsFolder_ = g_partsFolder;
        g_dataFolder = dataFolder_.path().toStdString();
        g_partsFolder = g_dataFolder / "parts";
        g_showSplash = 0;
        document_ = std::make_unique<CQuendol2Doc>(services_);
        frame_ = std::make_unique<CMainFrame>(*document_, recentFiles_);
    }
    // The window goes before what a test fixture adds to this one.
    void TearDown() override
    {
        frame_.reset();
        document_.reset();
        g_dataFolder = savedDataFolder_;
        g_partsFolder = savedPartsFolder_;
    }

    QTemporaryDir dataFolder_;
    std::filesystem::path savedDataFolder_;
    std::filesystem::path savedPartsFolder_;
    ScriptedUserServices services_;
    std::unique_ptr<CQuendol2Doc> document_;
    RecentFileList recentFiles_;
    std::unique_ptr<CMainFrame> frame_;
};
