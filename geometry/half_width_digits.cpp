/*
 * Scans UTF-8 from the front, swapping each table match for its ASCII character and copying
 * anything else byte by byte.
 */
#include "geometry/half_width_digits.h"

#include <algorithm>
#include <iterator>

namespace {

struct Replacement {
    std::string_view typed;  // UTF-8
    char ascii;
};

constexpr Replacement kReplacements[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"－", '-'}, {"−", '-'},  {"．", '.'},
};

}  // namespace

std::string HalfWidthDigits(std::string_view utf8)
{
    std::string result;
    // Each table entry turns three bytes into one, so the result never outgrows this.
    result.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto found = std::find_if(std::begin(kReplacements), std::end(kReplacements),
                                        [utf8](const Replacement& r) { return utf8.starts_with(r.typed); });
        if (found != std::end(kReplacements)) {
            result += found->ascii;
            utf8.remove_prefix(found->typed.size());
        } else {
            // Other multi-byte characters survive this copy: no table entry starts with a
            // continuation byte, so none matches inside one.
            result += utf8.front();
            utf8.remove_prefix(1);
        }
    }
    return result;
}
