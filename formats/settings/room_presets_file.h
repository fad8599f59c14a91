// Room presets: the name, label options, colour and room type a room is drawn
// with. They live in g_roomPresetList for the whole run and in the file
// "roominfo" of the data folder as 48-byte little-endian records, one after
// another, with no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

inline constexpr std::size_t kRoomPresetSize = 48;
inline constexpr std::size_t kMaxRoomPresets = 1000;
inline constexpr std::size_t kRoomNameFieldSize = 28;
inline constexpr char kRoomPresetsFileName[] = "roominfo";

struct RoomPreset {
    std::int16_t index = 0;        // 0: the preset's position when it was made
    std::int16_t colourIndex = 0;  // 2: slot of the room colour palette, 0..31
    std::int16_t fillPattern = 0;  // 4: 0 solid, 1..6 hatch styles
    std::int16_t drawName = 0;     // 6: 1 the room label shows the name
    std::int16_t sizeMode = 0;     // 8: 0 no size, 1 size, 2 size and tatami count
    std::int16_t roomType = 0;     // 10: 0 porch, 1 balcony, 2 normal, 3 tatami room
    float memberValue = 0.0f;      // 12: kept with the preset (2400 in the defaults)
    std::int32_t reserved = 0;     // 16: kept with the preset
    std::string name;              // 20: char[28], CP932

    bool operator==(const RoomPreset&) const = default;
};

// One record as the file holds it, and back. Decoding terminates the name
// and brings the colour index, fill pattern, draw-name flag, size mode and
// room type into their ranges, since rooms and painters index with them.
void EncodeRoomPreset(const RoomPreset& preset, std::vector<std::uint8_t>& out);
RoomPreset DecodeRoomPreset(std::span<const std::uint8_t, kRoomPresetSize> bytes);
// The records of a file's bytes, at most kMaxRoomPresets of them; a trailing
// partial record is ignored. And the bytes of a file holding the presets.
std::vector<RoomPreset> DecodeRoomPresets(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeRoomPresets(const std::vector<RoomPreset>& presets);

// The list of presets, numbered from 0 in list order.
class RoomPresetList {
public:
    // Appends the file's records (DecodeRoomPresets). False, with the list
    // unchanged, when the file cannot be read. Callers empty the list first
    // when they reload it.
    bool Load(const std::filesystem::path& file);
    void FreeAll() { presets_.clear(); }
    // Rewrites the file with every preset in list order. An empty list leaves
    // the file as it is. The error of a write that failed (ReplaceFile's).
    std::error_code Save(const std::filesystem::path& file) const;

    std::size_t Count() const { return presets_.size(); }
    bool Empty() const { return presets_.empty(); }
    const RoomPreset& At(std::size_t n) const { return presets_.at(n); }
    const std::vector<RoomPreset>& Presets() const { return presets_; }
    // Overwrites preset n; false, changing nothing, when there is none.
    bool Set(std::size_t n, const RoomPreset& preset);

private:
    std::vector<RoomPreset> presets_;
};

extern RoomPresetList g_roomPresetList;

// Overwrites preset n of g_roomPresetList; false when the list has no preset n.
bool SetRoomPreset(std::int32_t n, const RoomPreset& preset);

// The 22 presets of a new "roominfo", in order.
std::vector<RoomPreset> DefaultRoomPresets();
// Creates the file with the default presets when no file of that name exists.
// False when it was missing and could not be written.
bool WriteDefaultRoomPresetsFile(const std::filesystem::path& file);
