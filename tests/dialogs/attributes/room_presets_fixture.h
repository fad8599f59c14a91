// The 22 default room presets in g_roomPresetList for one test, read from a
// file as the program reads them; the list as it was comes back afterwards.
#pragma once

#include "formats/settings/room_presets_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

class LoadedRoomPresets {
public:
    LoadedRoomPresets() : saved_(g_roomPresetList)
    {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("roominfo-" + std::to_string(::getpid()));
        EXPECT_TRUE(WriteDefaultRoomPresetsFile(file));
        g_roomPresetList.FreeAll();
        EXPECT_TRUE(g_roomPresetList.Load(file));
        std::filesystem::remove(file);
    }
    ~LoadedRoomPresets() { g_roomPresetList = saved_; }
    LoadedRoomPresets(const LoadedRoomPresets&) = delete;
    LoadedRoomPresets& operator=(const LoadedRoomPresets&) = delete;

private:
    RoomPresetList saved_;
};
