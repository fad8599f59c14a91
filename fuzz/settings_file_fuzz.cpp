// libFuzzer target of the settings file reader with its corrections. Any
// input must be read without a crash or undefined behaviour; what is read
// must then lie within the ranges the program relies on, and the record must
// write and read back to itself, through the file's bytes and through the
// process-wide settings.
#include "formats/native/native_drawing_file.h"
#include "formats/settings/settings_file.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

bool Within(float value, float min, float max)
{
    return value >= min && value <= max;
}

bool Colours(const auto& colours)
{
    return std::ranges::all_of(colours, [](COLORREF c) { return c <= 0xFFFFFF; });
}

bool Finite(const auto& values)
{
    return std::ranges::all_of(values, [](float v) { return std::isfinite(v); });
}

bool PrintableField(const std::string& text, std::size_t fieldSize)
{
    return text.size() < fieldSize && IsPrintableCp932(text);
}

bool InRange(const SettingsRecord& r)
{
    const auto& o = r.options;
    const bool flags =
        std::ranges::all_of(std::array{kOptWideLineMode, kOptWideLineCentre, kOptRadiusByMouse,
                                       kOptShapeByMouse, kOptCornerTrimLine1, kOptCornerTrimLine2},
                            [&o](SettingsOption option) { return o[option] == 0 || o[option] == 1; });
    const bool options = flags && o[kOptArcDirection] >= 0 && o[kOptArcDirection] <= 1 &&
                         o[kOptPolyVertexCount] >= 3 && o[kOptPolyVertexCount] <= 24 &&
                         o[kOptCornerMode] >= 0 && o[kOptCornerMode] <= 2 && o[kOptHatchPattern] >= 0 &&
                         o[kOptHatchPattern] <= 3 && o[kOptEndMarkKind] >= 0 && o[kOptEndMarkKind] <= 3 &&
                         o[kOptDimDecimals] >= 0 && o[kOptDimDecimals] <= 4 && o[kOptLeaderTextStyle] >= 0 &&
                         o[kOptLeaderTextStyle] <= 2;
    const bool pens = std::ranges::all_of(r.memberPens, [](const MemberPenEntry& e) {
        return e.pen >= 0 && e.pen < static_cast<std::int32_t>(kPenCount);
    });
    const auto& v = r.values;
    const bool values = std::ranges::all_of(v, [](float x) { return Within(x, -9999999.0f, 9999999.0f); }) &&
                        v[kValRadius] > 0 && v[kValPolyRadius] > 0 && v[kValDimTextSize] > 0 &&
                        v[kValTextHeight] > 0 && v[kValTextWidth] > 0 && v[kValMoveScale] > 0 &&
                        Within(v[kValHatchSpacingX], 50, 10000) && Within(v[kValHatchSpacingY], 50, 10000);
    const bool texts =
        PrintableField(r.fontName, kFontNameFieldSize) &&
        std::ranges::all_of(r.pillarNames,
                            [](const std::string& n) { return PrintableField(n, kPillarNameFieldSize); }) &&
        PrintableField(r.partsFolder, kPartsFolderFieldSize);
    return r.pickerX > 0 && r.pickerY > 0 && options && pens && values && texts &&
           Within(r.module, 500, kMaximumReadModule) && r.pillarSize > 0 && r.pillarSize <= 9999999 &&
           r.wallWidth > 0 && r.wallWidth <= 9999999 &&
           std::ranges::all_of(r.penWidths, [](float w) { return Within(w, 0, 99); }) &&
           r.wallColour <= 0xFFFFFF && Colours(r.penColours) && Colours(r.roomColours) &&
           Colours(r.customColours) && Colours(r.equipColours1) && Colours(r.equipColours2) &&
           Finite(r.reservedWidths332) && Finite(r.reservedWidths364);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SettingsRecord record = FirstRunSettingsRecord();
    DecodeSettingsRecord({data, size}, record);
    CorrectLoadedSettings(record);
    if (!InRange(record)) __builtin_trap();

    const auto written = EncodeSettingsRecord(record);
    SettingsRecord again;  // every field comes from the whole record written
    DecodeSettingsRecord(written, again);
    CorrectLoadedSettings(again);
    if (again != record || EncodeSettingsRecord(again) != written) __builtin_trap();

    // Through the globals: what start-up gives them, saving takes back. A
    // parts folder they do not take leaves the field to the folder in force.
    g_partsFolder.clear();
    ApplySettingsToGlobals(record);
    SettingsRecord saved = record;
    CopyGlobalsToSettings(saved);
    if (g_partsFolder.empty()) saved.partsFolder = record.partsFolder;
    if (saved != record) __builtin_trap();
    return 0;
}
