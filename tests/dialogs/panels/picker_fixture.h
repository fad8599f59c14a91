// Pickers opened on the start values of the settings, the 22 default room
// presets and a 1024-pixel screen, with a stand-in for the main window as
// their parent. Messages go to a scripted double.
#pragma once

#include "formats/settings/room_presets_file.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <fstream>
#include <memory>
#include <vector>

class PickerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        g_screenWidth = 1024;
        LoadRoomPresets(DefaultRoomPresets());
        frame_ = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        frame_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_roomPresetList.FreeAll();
        ApplySettingStartValues();
    }

    // Replaces g_roomPresetList by `presets` through a presets file.
    void LoadRoomPresets(const std::vector<RoomPreset>& presets)
    {
        g_roomPresetList.FreeAll();
        if (presets.empty()) return;
        ASSERT_TRUE(folder_.isValid());
        const std::filesystem::path file = folder_.filePath("roominfo").toStdString();
        const std::vector<std::uint8_t> bytes = EncodeRoomPresets(presets);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_TRUE(g_roomPresetList.Load(file));
    }

    // Opens a picker as the tool switch does: made with the frame as its
    // parent, then shown.
    template <class Picker, class... Args>
    Picker* Open(Args&... args)
    {
        auto* picker = new Picker(args..., frame_.get());
        picker->show();
        return picker;
    }

    ScriptedUserServices services_;
    std::unique_ptr<QWidget> frame_;

private:
    QTemporaryDir folder_;
};
