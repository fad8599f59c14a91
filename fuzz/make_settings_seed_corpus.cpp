// Writes the seed corpora of the settings file's and the room presets' fuzz
// targets into the two folders named on the command line: small files made
// by their writers.
#include "formats/settings/room_presets_file.h"
#include "formats/settings/settings_file.h"
#include "platform/cp932.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WriteSettingsCorpus(const std::filesystem::path& folder)
{
    SettingsRecord firstRun = FirstRunSettingsRecord();
    firstRun.partsFolder = Utf8ToCp932("/home/user/部品データ");
    bool ok = SaveSettingsFile(folder / "first_run.pr2", firstRun);

    // A file a user has worked with: another module, pens, colours and names.
    SettingsRecord used = firstRun;
    used.pickerX = 300;
    used.options[kOptPolyVertexCount] = 6;
    used.options[kOptCornerMode] = 2;
    used.memberPens[kWallPenSlot].pen = 3;
    used.module = 1000.0f;
    used.values[kValRadius] = 1820.0f;
    used.values[kValTextAngle] = -45.0f;
    used.penColours[2] = 0x123456;
    used.penWidths[7] = 2.0f;
    used.roomColours[31] = 0xABCDEF;
    used.fontName = Utf8ToCp932("ＭＳ明朝");
    used.pillarNames[4] = Utf8ToCp932("大黒柱");
    ok &= SaveSettingsFile(folder / "used.pr2", used);

    // A short file: the fields past its end keep the first-run values.
    auto bytes = EncodeSettingsRecord(used);
    bytes.resize(230);
    ok &= WriteBytes(folder / "short.pr2", bytes);
    return ok;
}

bool WriteRoomPresetsCorpus(const std::filesystem::path& folder)
{
    bool ok = WriteDefaultRoomPresetsFile(folder / "default.roominfo");

    std::vector<RoomPreset> presets = DefaultRoomPresets();
    presets.resize(3);
    presets[1].fillPattern = 6;
    presets[1].sizeMode = 2;
    presets[2].name = Utf8ToCp932("ｸﾛｰｾﾞｯﾄ兼用の納戸");
    auto bytes = EncodeRoomPresets(presets);
    ok &= WriteBytes(folder / "three.roominfo", bytes);
    // A trailing partial record is ignored.
    bytes.resize(bytes.size() - 20);
    ok &= WriteBytes(folder / "partial.roominfo", bytes);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SETTINGS_FOLDER ROOM_PRESETS_FOLDER\n", argv[0]);
        return 2;
    }
    const bool ok = WriteSettingsCorpus(argv[1]) && WriteRoomPresetsCorpus(argv[2]);
    return ok ? 0 : 1;
}
