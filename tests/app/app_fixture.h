// A start of the program against a fresh home folder: the data, parts and
// profile folders lie in a temporary folder, messages go to a scripted
// double, and whatever the start leaves behind is removed afterwards.
#pragma once

#include "app/main_frame.h"
#include "app/quendol2_app.h"
#include "app/splash_wnd.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        savedDataFolder_ = g_dataFolder;
        savedPartsFolder_ = g_partsFolder;
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    }

    void TearDown() override
    {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The folders the start set lie in the home folder that goes with this
        // test: a document a later test makes must not create them again.
        g_dataFolder = savedDataFolder_;
        g_partsFolder = savedPartsFolder_;
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", savedConfigHome_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    std::filesystem::path Home() const { return home_.path().toStdString(); }

    // Makes the application object with folders in the temporary home folder;
    // its messages go to services, the scripted double unless told otherwise.
    CQuendol2App& MakeApp() { return MakeApp(services_); }
    CQuendol2App& MakeApp(UserServices& services)
    {
        const std::string home = home_.path().toStdString();
        app_ = std::make_unique<CQuendol2App>(
            services, [home] { return ResolveAppFolders((home + "/.local/share").c_str(), home.c_str()); });
        return *app_;
    }

    bool Start(const QStringList& arguments = {}) { return MakeApp().InitInstance(arguments); }

    ScriptedUserServices services_;
    std::unique_ptr<CQuendol2App> app_;

private:
    QTemporaryDir home_;
    std::filesystem::path savedDataFolder_;
    std::filesystem::path savedPartsFolder_;
    bool hadConfigHome_ = false;
    QByteArray savedConfigHome_;
};
