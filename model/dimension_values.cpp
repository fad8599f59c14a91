#include "model/dimension_values.h"

#include "model/entity_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

DimensionValues ReadDimensionValues(const EntityRecord& dimension)
{
    DimensionValues result;
    const std::size_t count = std::min(dimension.codes.size(), dimension.values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int code = dimension.codes[i];
        if (code >= kDimensionCodeLimit) {
            result.codeOutOfRange = true;
        } else if (code >= 0) {
            result.byCode[static_cast<std::size_t>(code)] = dimension.values[i];
        }
    }
    return result;
}

int DimensionLinePointCount(int valueCount, bool chain)
{
    const int count = (valueCount - (chain ? 13 : 11)) / 2;
    return count >= 2 && count <= kMaxDimensionPointIndex + 1 ? count : 0;
}

namespace {

// The decimal digit of `value` (truncated toward zero) at `place`; a value
// that is no number has no digits. Computed on doubles, since a stored float
// may lie far outside the range of int.
int DigitAt(double value, double place)
{
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::fmod(std::trunc(value / place), 10.0));
}

}  // namespace

DimensionFormat DimensionFormatOf(double settings)
{
    return {DigitAt(settings, 1000.0) != 0, DigitAt(settings, 100.0) != 0, DigitAt(settings, 10.0)};
}

std::string FormatDimensionValue(double value, int decimals)
{
    const int precision = decimals >= 1 && decimals <= 4 ? decimals : 0;
    // Room for the largest double in fixed notation (309 digits), its sign,
    // the point and four decimals.
    std::array<char, 320> buffer;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, precision);
    if (error != std::errc{}) return {};
    return std::string(buffer.data(), end);
}
