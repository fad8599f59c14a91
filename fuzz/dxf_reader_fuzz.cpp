// libFuzzer target of the DXF reader and writer. Any input must be read or
// refused without a crash, a leak or undefined behaviour. What was read must
// write, and reading that file gives the same elements back: the same kinds,
// subkinds, line types and texts, each coordinate moved by the writer's
// origin and every value as the file spells it (whole millimetres, degrees
// to two places), a text's width its height.
#include "formats/dxf/dxf_file.h"
#include "formats/dxf_extents.h"
#include "model/entity_list.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The first values of an element that are coordinates, in x, y pairs.
std::size_t CoordinateCount(std::int16_t kind)
{
    return kind == EK_LINE ? 4 : 2;
}

bool SameElementWritten(const DxfElement& read, const DxfElement& again, const DxfExtents& origin)
{
    if (read.input.kind != again.input.kind || read.input.subkind != again.input.subkind ||
        read.input.penCode != again.input.penCode || read.text != again.text ||
        read.input.valueCount != again.input.valueCount)
        return false;
    for (std::size_t i = 0; i < std::size_t(read.input.valueCount); ++i) {
        // The width factor is written as 1: the text comes back as wide as it is high.
        if (read.input.kind == EK_TEXT && i == 3) continue;
        double expected = read.values[i];
        // The writer's origin is the whole millimetre at or below the corner.
        if (i < CoordinateCount(read.input.kind))
            expected -= std::floor(i % 2 == 0 ? origin.minX : origin.minY);
        const double tolerance = 0.5 + 1e-6 * std::abs(expected);
        if (std::abs(again.values[i] - expected) > tolerance) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CDxfFile dxf;
    if (!dxf.ReadBytes(false, {data, size}).ok) return 0;
    // What the list takes is what a drawing holds and the writer writes: an
    // element the reader leaves where the file puts it may lie outside the
    // drawing area, and the list refuses it.
    std::vector<DxfElement> read;
    EntityList list;
    for (const DxfElement& e : dxf.Elements())
        if (list.AddEntity(e.input, e.Codes(), 0, e.Values(), e.text) == 0) read.push_back(e);

    const DxfExtents origin = ComputeExtents(list);
    const std::vector<std::uint8_t> written = CDxfFile::WriteFile(list, {}).bytes;
    // A drawing wider than the stored coordinates reach, once moved to the
    // origin, cannot come back: the reader refuses it as it refuses any
    // coordinate out of bounds.
    constexpr double kWidest = 5e7;
    if (origin.maxX - origin.minX > kWidest || origin.maxY - origin.minY > kWidest) return 0;

    CDxfFile again;
    if (!again.ReadBytes(false, written).ok) __builtin_trap();
    if (again.Elements().size() != read.size()) __builtin_trap();
    for (std::size_t i = 0; i < read.size(); ++i)
        if (!SameElementWritten(read[i], again.Elements()[i], origin)) __builtin_trap();
    return 0;
}
