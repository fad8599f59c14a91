#include "model/dimension_mark_code.h"

#include <algorithm>
#include <cmath>

namespace {

// The decimal digit of the whole part of `code` at `place`.
int DigitAt(double code, double place)
{
    return int(std::fmod(std::trunc(code / place), 10.0));
}

// Mark kinds are 0..4; a first digit beyond them is held just outside that
// range, where it still names no mark.
constexpr double kBeyondMarkKinds = 10.0;

}  // namespace

DimensionMarkCode SplitMarkCode(double code)
{
    if (!std::isfinite(code)) return {};
    const double first = std::clamp(std::trunc(code / 10000.0), -kBeyondMarkKinds, kBeyondMarkKinds);
    return {int(first), DigitAt(code, 1000.0), DigitAt(code, 100.0), DigitAt(code, 10.0), DigitAt(code, 1.0)};
}
