// libFuzzer target of the room presets reader. Any input must be read
// without a crash or undefined behaviour; every preset read must hold the
// values that rooms and painters index with in their ranges and a name its
// field can hold, and the presets must write and read back to the same bytes
// (bytes, since a preset may keep a value that is not a number).
#include "formats/settings/room_presets_file.h"
#include "formats/settings/settings_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool InRange(const RoomPreset& p)
{
    return p.colourIndex >= 0 && p.colourIndex < static_cast<std::int16_t>(kRoomPaletteSize) &&
           p.fillPattern >= 0 && p.fillPattern <= 6 && (p.drawName == 0 || p.drawName == 1) &&
           p.sizeMode >= 0 && p.sizeMode <= 2 && p.roomType >= 0 && p.roomType <= 3 &&
           p.name.size() < kRoomNameFieldSize && p.name.find('\0') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<RoomPreset> presets = DecodeRoomPresets({data, size});
    if (presets.size() != std::min(size / kRoomPresetSize, kMaxRoomPresets)) __builtin_trap();
    if (!std::ranges::all_of(presets, InRange)) __builtin_trap();

    const auto written = EncodeRoomPresets(presets);
    if (written.size() != presets.size() * kRoomPresetSize) __builtin_trap();
    if (EncodeRoomPresets(DecodeRoomPresets(written)) != written) __builtin_trap();
    return 0;
}
