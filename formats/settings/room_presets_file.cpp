/*
 * Converts room presets between 48-byte records and structs, and keeps the program's list of them.
 * Loading runs from file bytes through the record decoder, which corrects values, and on to the
 * end of the list; saving encodes the whole list and replaces the file. The encoder corrects
 * nothing, so an edited preset is checked only when it is next read. The default table goes
 * straight to a new file, so the list holds those presets only after a load.
 */
#include "formats/settings/room_presets_file.h"

#include "formats/binary_file_io.h"
#include "formats/settings/settings_file.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <system_error>

RoomPresetList g_roomPresetList;

namespace {

constexpr std::int16_t kLastColourIndex = static_cast<std::int16_t>(kRoomPaletteSize) - 1;
constexpr std::int16_t kLastFillPattern = 6;
constexpr std::int16_t kLastSizeMode = 2;
constexpr std::int16_t kLastRoomType = 3;

}  // namespace

void EncodeRoomPreset(const RoomPreset& preset, std::vector<std::uint8_t>& out)
{
    ByteWriter writer(out);
    // The order of the writes is the layout: six 16-bit values, two 32-bit values and the 28-byte
    // name make 12 + 8 + 28 = 48 bytes.
    writer.PutI16(preset.index);
    writer.PutI16(preset.colourIndex);
    writer.PutI16(preset.fillPattern);
    writer.PutI16(preset.drawName);
    writer.PutI16(preset.sizeMode);
    writer.PutI16(preset.roomType);
    writer.PutF32(preset.memberValue);
    writer.PutI32(preset.reserved);
    writer.PutFixedString(preset.name, kRoomNameFieldSize);
}

RoomPreset DecodeRoomPreset(std::span<const std::uint8_t, kRoomPresetSize> bytes)
{
    ByteReader reader(bytes);
    RoomPreset preset;
    preset.index = reader.ReadI16();
    // Each read moves on to the next field, so these lines must keep the encoder's order. A colour
    // of 40 becomes 31 and -1 becomes 0.
    preset.colourIndex = std::clamp<std::int16_t>(reader.ReadI16(), 0, kLastColourIndex);
    // Patterns outside 0..6 paint solid, as pattern 0 does; keeping them would
    // also overflow the room's attribute word (100 x fill + ...).
    preset.fillPattern = reader.ReadI16();
    if (preset.fillPattern < 0 || preset.fillPattern > kLastFillPattern) preset.fillPattern = 0;
    preset.drawName = reader.ReadI16() != 0 ? 1 : 0;
    preset.sizeMode = std::clamp<std::int16_t>(reader.ReadI16(), 0, kLastSizeMode);
    preset.roomType = std::clamp<std::int16_t>(reader.ReadI16(), 0, kLastRoomType);
    preset.memberValue = reader.ReadF32();
    preset.reserved = reader.ReadI32();
    // Leaves at most 27 bytes, so that the name still has its closing NUL when it is written back
    // to the 28-byte field.
    preset.name = TruncateCp932(reader.ReadFixedString(kRoomNameFieldSize), kRoomNameFieldSize - 1);
    return preset;
}

std::vector<RoomPreset> DecodeRoomPresets(std::span<const std::uint8_t> bytes)
{
    // Whole records only, which keeps every subspan below inside the bytes: 100 bytes give 2
    // records and 4 bytes left over.
    const std::size_t count = std::min(bytes.size() / kRoomPresetSize, kMaxRoomPresets);
    std::vector<RoomPreset> presets;
    presets.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        presets.push_back(DecodeRoomPreset(bytes.subspan(i * kRoomPresetSize).first<kRoomPresetSize>()));
    return presets;
}

std::vector<std::uint8_t> EncodeRoomPresets(const std::vector<RoomPreset>& presets)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(presets.size() * kRoomPresetSize);
    for (const RoomPreset& preset : presets) EncodeRoomPreset(preset, bytes);
    return bytes;
}

bool RoomPresetList::Load(const std::filesystem::path& file)
{
    const auto bytes = ReadFilePrefix(file, kMaxRoomPresets * kRoomPresetSize);
    if (!bytes) return false;
    const std::vector<RoomPreset> read = DecodeRoomPresets(*bytes);
    // Added after the presets already held, so a second load without FreeAll lists the file's
    // records twice.
    presets_.insert(presets_.end(), read.begin(), read.end());
    return true;
}

std::error_code RoomPresetList::Save(const std::filesystem::path& file) const
{
    // A list left empty, say by a failed load, counts as success here and does not replace the
    // stored presets with an empty file.
    if (presets_.empty()) return {};
    CreateParentFolder(file);
    return ReplaceFile(file, EncodeRoomPresets(presets_));
}

bool RoomPresetList::Set(std::size_t n, const RoomPreset& preset)
{
    // n is a position in the list. It is not compared with preset.index, the number RoomPresetName
    // searches for, so the two may differ.
    if (n >= presets_.size()) return false;
    presets_[n] = preset;
    return true;
}

bool SetRoomPreset(std::int32_t n, const RoomPreset& preset)
{
    return n >= 0 && g_roomPresetList.Set(static_cast<std::size_t>(n), preset);
}

std::vector<RoomPreset> DefaultRoomPresets()
{
    struct Row {
        const char* name;  // UTF-8
        std::int16_t colourIndex;
        std::int16_t roomType;
    };
    // A row's position becomes its preset's index, so inserting or moving a row changes which name
    // RoomPresetName finds for a number.
    static constexpr std::array<Row, 22> kRows = {{
        {"和室", 3, 3},    {"洋室", 0, 2},   {"リビング", 1, 2}, {"ダイニング", 1, 2}, {"キッチン", 2, 2},
        {"D.K", 2, 2},     {"洗面", 2, 2},   {"浴室", 2, 2},     {"トイレ", 2, 2},     {"玄関", 0, 2},
        {"ホール", 0, 2},  {"廊下", 0, 2},   {"押入", 4, 2},     {"収納", 4, 2},       {"納戸", 4, 2},
        {"ｸﾛｰｾﾞｯﾄ", 4, 2}, {"床の間", 0, 2}, {"吹き抜け", 0, 2}, {"ベランダ", 5, 1},   {"バルコニー", 5, 1},
        {"テラス", 5, 0},  {"屋根裏", 0, 2},
    }};
    std::vector<RoomPreset> presets;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        RoomPreset preset;
        preset.index = static_cast<std::int16_t>(i);
        preset.colourIndex = kRows[i].colourIndex;
        preset.fillPattern = 0;
        preset.drawName = 1;
        preset.sizeMode = 1;
        preset.roomType = kRows[i].roomType;
        preset.memberValue = 2400.0f;
        preset.reserved = 0;
        preset.name = Utf8ToCp932(kRows[i].name);
        presets.push_back(preset);
    }
    return presets;
}

bool WriteDefaultRoomPresetsFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // An existing file returns true untouched. A path that cannot be examined sets ec and returns
    // false, also without writing; only a file known to be missing goes on to be created.
    if (std::filesystem::exists(file, ec) || ec) return !ec;
    CreateParentFolder(file);
    return WriteFileReplacing(file, EncodeRoomPresets(DefaultRoomPresets()));
}
