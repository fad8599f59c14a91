/*
 * Tells a file's type from its path by cutting out the extension and looking it up in a table
 * whose positions are the FileType values.
 */
#include "geometry/file_type.h"

#include <array>
#include <cctype>

namespace {

constexpr std::size_t kMaxExtensionLength = 3;

// Indexed by file type.
constexpr std::array<std::string_view, 5> kExtensions = {"QDL", "DXF", "TRL", "JWW", "JWC"};

// Only `text` is converted, so `upper` must already be in upper case.
bool EqualsUpperCased(std::string_view text, std::string_view upper)
{
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters because toupper is undefined for negative char values other than EOF.
        if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) return false;
    }
    return true;
}

}  // namespace

int GetFileTypeByExtension(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\");
    // Folders are dropped first so their dots do not count: "a.dxf/plan" is unknown.
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return kFileTypeUnknown;
    const std::string_view extension = name.substr(dot + 1);
    if (extension.size() > kMaxExtensionLength) return kFileTypeUnknown;
    for (std::size_t type = 0; type < kExtensions.size(); ++type) {
        if (EqualsUpperCased(extension, kExtensions[type])) return static_cast<int>(type);
    }
    return kFileTypeUnknown;
}
