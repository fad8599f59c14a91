// The folder of the image file last chosen, kept where the sibling CAD
// program keeps it: "TrellCAD.ini" in the user's configuration folder,
// section "TrellCAD", key "OpenDir". The image tool and the image attribute
// dialog remember it there and open their file dialogs in it.
#pragma once

#include "platform/profile.h"

#include <filesystem>
#include <string>
#include <string_view>

// <XDG config>/TrellCAD.ini.
std::filesystem::path TrellCadProfileFile();

// The folder remembered (UTF-8); empty when none is.
std::string ReadImageFolder(const Profile& profile);
// Remembers the folder of the chosen file: its path cut before the last
// separator. A path without one leaves the folder as it was.
void RememberImageFolder(Profile& profile, std::string_view imagePath);
