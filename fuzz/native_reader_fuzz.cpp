// libFuzzer target of the native drawing reader. Any input must be read or
// refused without a crash, a leak or undefined behaviour; a drawing that was
// read must write, and reading and writing that file again must give the same
// bytes (the header included: its forced fields are written alike).
#include "formats/native/native_drawing_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DrawingHeaderBlock header;
    EntityList list;
    SnapPointList snapPoints;
    const NativeReadResult read = ReadNativeDrawing({data, size}, header, list, snapPoints);
    if (!read.ok || !list.first()) return 0;

    const auto written = WriteNativeDrawing(header, list.first());
    if (!written) __builtin_trap();
    DrawingHeaderBlock headerAgain;
    EntityList listAgain;
    SnapPointList snapPointsAgain;
    const NativeReadResult again = ReadNativeDrawing(*written, headerAgain, listAgain, snapPointsAgain);
    if (!again.ok || again.refusedElements != 0) __builtin_trap();
    if (WriteNativeDrawing(headerAgain, listAgain.first()) != written) __builtin_trap();
    return 0;
}
