/*
 * Reads and writes the last image folder as one key of an ini profile, whose path is built from
 * the user's generic configuration location.
 */
#include "tools/annotation/image_folder.h"

#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr char kSection[] = "TrellCAD";
constexpr char kKey[] = "OpenDir";

}  // namespace

std::filesystem::path TrellCadProfileFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "TrellCAD.ini";
}

std::string ReadImageFolder(const Profile& profile)
{
    return profile.GetString(kSection, kKey, {});
}

void RememberImageFolder(Profile& profile, std::string_view imagePath)
{
    // Only "/" separates: "/home/a/p.jpg" stores "/home/a", and "/p.jpg", with its separator at 0,
    // stores "/".
    const std::size_t separator = imagePath.find_last_of('/');
    if (separator == std::string_view::npos) return;
    // A file in the root keeps the root itself.
    profile.WriteString(kSection, kKey,
                        std::string(imagePath.substr(0, std::max<std::size_t>(separator, 1))));
}
