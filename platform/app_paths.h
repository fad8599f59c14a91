// Where the program keeps its files. The per-user data folder (settings file,
// room presets) is the XDG data folder plus "PELLAR KOVA/Quendol2"; the default
// parts folder is "部品データ" in the home folder, which stands in for the root
// of the data folder's drive.
#pragma once

#include <filesystem>
#include <optional>

struct AppFolders {
    std::filesystem::path dataFolder;
    std::filesystem::path partsFolder;
};

// Longest parts folder, in CP932 bytes, that the settings file can hold.
inline constexpr std::size_t kMaxPartsFolderBytes = 80;

// Folders from the environment values given (XDG_DATA_HOME, HOME); empty
// values are absent. Returns nothing when no data folder can be determined or
// the default parts folder does not fit the settings file.
std::optional<AppFolders> ResolveAppFolders(const char* xdgDataHome, const char* home);
// The same from the process environment.
std::optional<AppFolders> ResolveAppFolders();
