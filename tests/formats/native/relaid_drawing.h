// A drawing as the writer saved it, laid out again in ways a file may be and
// the writer's never is: the record table behind the data, the records' data
// in reverse order. Each record's data runs from the offset it holds to the
// next offset a record holds, or to the end of the file, as the writer puts
// them side by side in list order.
#pragma once

#include "formats/native/native_drawing_file.h"
#include "formats/native/native_fixture_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace native_fixture {

enum class TablePlace { First, Last };
enum class DataOrder { AsWritten, Reversed };

inline Bytes Relaid(const std::vector<std::uint8_t>& written, TablePlace place, DataOrder order)
{
    Bytes from(0);
    from.data = written;
    const std::size_t count = from.U32At(348);
    const std::size_t tableLength = 48 * count;
    struct Data {
        std::size_t record, at, length;
    };
    std::vector<Data> data;
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::uint32_t at = from.U32At(352 + 48 * i + 24)) data.push_back({i, at, 0});
    }
    for (std::size_t k = 0; k < data.size(); ++k)
        data[k].length = (k + 1 < data.size() ? data[k + 1].at : written.size()) - data[k].at;
    if (order == DataOrder::Reversed) std::reverse(data.begin(), data.end());

    Bytes to(written.size());
    const std::size_t table = place == TablePlace::First ? 352 : written.size() - tableLength;
    std::copy_n(written.begin(), 352, to.data.begin());
    std::copy_n(written.begin() + 352, tableLength, to.data.begin() + static_cast<std::ptrdiff_t>(table));
    to.U32(340, static_cast<std::uint32_t>(table));
    std::size_t next = place == TablePlace::First ? 352 + tableLength : 352;
    for (const Data& d : data) {
        std::copy_n(written.begin() + static_cast<std::ptrdiff_t>(d.at), d.length,
                    to.data.begin() + static_cast<std::ptrdiff_t>(next));
        const std::size_t record = table + 48 * d.record;
        to.U32(record + 24, static_cast<std::uint32_t>(next));
        // A leader text keeps the offsets of its codes and of its text as
        // floats as well.
        if (to.I16At(record) == EK_LEADER_TEXT) {
            to.F32(record + 32, static_cast<float>(next));
            if (const float text = to.F32At(record + 40); text != 0.0f)
                to.F32(record + 40, text - static_cast<float>(d.at) + static_cast<float>(next));
        }
        next += d.length;
    }
    return to;
}

// The file that the drawing opened writes, for a comparison with the file it
// was laid out from.
inline std::vector<std::uint8_t> WrittenAgain(CheckedNativeDrawing&& opened)
{
    const DrawingHeaderBlock header = opened.header;
    EntityList list;
    SnapPointList snapPoints;
    AppendNativeDrawing(std::move(opened), list, snapPoints);
    return WriteNativeDrawing(header, list.first()).value_or(std::vector<std::uint8_t>{});
}

}  // namespace native_fixture
