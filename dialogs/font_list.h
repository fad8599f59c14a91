// The font lists of the dialogs and numeric-entry boxes: the families
// installed here with the faces that drawings name, and the rule that finds
// the entry of a stored face name in such a list. Names are CP932, as
// g_fontName and the drawings hold them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kFontTableSize = 512;

// The list of a font table: the installed families (UTF-8, in the order
// given), then the drawing faces the face map knows that none of them
// already spells (platform/font_faces.h), so that a drawing's face is found
// even where only the IPA fonts are installed. Names CP932 cannot hold are
// left out; at most kFontTableSize names.
std::vector<std::string> BuildFontTable(const std::vector<std::string>& installedUtf8);

// The key a name is compared by: its first 62 bytes (cut on a character
// boundary) without ASCII and full-width spaces.
std::string FontMatchKey(std::string_view cp932);
// The entry to select for a face name: the last whose key begins with the
// name's key (spaces removed; an empty name matches every entry), or 0.
int FindFontEntry(const std::vector<std::string>& table, std::string_view fontName);
