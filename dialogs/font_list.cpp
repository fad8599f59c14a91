/*
 * Builds a list of CP932 face names and looks stored names up in it. Installed families go in
 * first and the drawing faces fill gaps, so an entry's index depends on what this machine has
 * installed.
 */
#include "dialogs/font_list.h"

#include "geometry/sjis_text.h"
#include "platform/cp932.h"
#include "platform/font_faces.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kMatchedBytes = 62;

// The name in CP932, or nothing when CP932 cannot hold all of it.
std::optional<std::string> EncodableName(std::string_view utf8)
{
    std::string cp932 = Utf8ToCp932(utf8);
    // The round trip must give back the same text, since a conversion that replaced a character
    // would list a face that does not exist.
    if (cp932.empty() || Cp932ToUtf8(cp932) != utf8) return std::nullopt;
    return cp932;
}

}  // namespace

std::vector<std::string> BuildFontTable(const std::vector<std::string>& installedUtf8)
{
    std::vector<std::string> table;
    std::vector<std::string> keys;
    // keys grows in step with table. Installed families may repeat; a drawing face is dropped when
    // its key is already there.
    const auto add = [&](std::string_view utf8, bool unlessSpelled) {
        if (table.size() >= kFontTableSize) return;
        const std::optional<std::string> name = EncodableName(utf8);
        if (!name) return;
        const std::string key = RemoveSpaces(*name);
        if (unlessSpelled && std::find(keys.begin(), keys.end(), key) != keys.end()) return;
        table.push_back(*name);
        keys.push_back(key);
    };
    for (const std::string& family : installedUtf8) add(family, false);
    for (const std::string_view face : DrawingFaceNames()) add(face, true);
    return table;
}

std::string FontMatchKey(std::string_view cp932)
{
    return RemoveSpaces(TruncateCp932(cp932, kMatchedBytes));
}

int FindFontEntry(const std::vector<std::string>& table, std::string_view fontName)
{
    const std::string target = RemoveSpaces(fontName);
    int found = 0;
    // No early exit, so a later match replaces an earlier one. With no match the result is 0, the
    // same as a match on the first entry.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (FontMatchKey(table[i]).starts_with(target)) found = int(i);
    return found;
}
