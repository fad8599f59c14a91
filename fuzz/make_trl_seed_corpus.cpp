// Writes the seed corpus of the TRL reader's fuzz target into the folder
// named on the command line: the writer's file of a drawing of every kind,
// and files of versions 3 and 5 with texts, fonts, dimensions and fills.
#include "formats/trl/trl_file.h"
#include "fuzz/seed_corpus.h"
#include "tests/formats/native/native_sample_drawing.h"
#include "tests/formats/trl/trl_test_support.h"

namespace {

std::vector<std::uint8_t> Later(std::uint8_t version)
{
    using trl_test::Record;
    return trl_test::LaterVersion(
        version, {
                     {EK_TEXT, 305, {100, 200, 250, 1.0, 15}, {}, {}, "ABC", "FONTS"},
                     {EK_DIMENSION, 0, {}, std::vector<std::int16_t>(18, 10), std::vector<double>(18, 1.0)},
                     {EK_SOLID_FILL, 1, {}, {0, 0, 10, 20, 10, 20}, {0, 0, 0, 0, 100, 100}},
                     {EK_LEADER_TEXT, 100, {}, {10, 20, 30, 40, 50}, {1, 2, 200, 200, 0}, "L"},
                     {EK_LINE, 0, {1, 2, 0, 3, 4}},
                     {EK_IMAGE, 0, {0, 0, 0, 100, 100}},
                 });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::filesystem::path> folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    EntityList sample;
    native_sample::BuildElements(sample);
    bool ok = SaveSeed(*folder / "every_kind.trl",
                       CTrlFile::WriteFile(sample, {false, 0.0f, "name", "author"}).bytes);
    ok &= SaveSeed(*folder / "version3.trl", Later(3));
    ok &= SaveSeed(*folder / "version5.trl", Later(5));
    return ok ? 0 : 1;
}
