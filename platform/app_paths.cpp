#include "platform/app_paths.h"

#include "platform/cp932.h"

#include <cstdlib>

namespace {

// Environment values that are unset, empty or relative count as absent: the
// XDG rules ignore a relative XDG_DATA_HOME, and a relative HOME would make
// the folders depend on the working directory.
std::optional<std::filesystem::path> AbsoluteFolder(const char* value)
{
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

// The settings file keeps the parts folder as CP932 text in a field of 81
// bytes. A longer default cannot be stored, so start-up refuses it. A folder
// whose name CP932 cannot spell still starts the program: whether such a
// folder can be written to the settings file is the writer's decision.
bool FitsSettingsFile(const std::filesystem::path& folder)
{
    return Utf8ToCp932(folder.string()).size() <= kMaxPartsFolderBytes;
}

}  // namespace

std::optional<AppFolders> ResolveAppFolders(const char* xdgDataHome, const char* home)
{
    const auto homeFolder = AbsoluteFolder(home);
    if (!homeFolder) return std::nullopt;
    const auto dataHome = AbsoluteFolder(xdgDataHome).value_or(*homeFolder / ".local" / "share");

    AppFolders folders{dataHome / "PELLAR KOVA" / "Quendol2", *homeFolder / "部品データ"};
    if (!FitsSettingsFile(folders.partsFolder)) return std::nullopt;
    return folders;
}

std::optional<AppFolders> ResolveAppFolders()
{
    return ResolveAppFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}
