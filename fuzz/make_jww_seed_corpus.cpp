// Writes the seed corpus of the JWW reader's fuzz target into the folder
// named on the command line: the writer's file of a drawing of every kind,
// and files of versions 300, 351 and 420 with every element class.
#include "formats/jww/jww_writer.h"
#include "fuzz/seed_corpus.h"
#include "tests/formats/jww/jww_test_support.h"
#include "tests/formats/native/native_sample_drawing.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// One record of every class, and class references among them.
std::vector<std::uint8_t> EveryClass(std::uint32_t version)
{
    jww_test::JwwFile file({version});
    file.Count(10);
    file.NewClass("CDataSen").Line(0, 0, 10, 5, {2, 3, 4});
    file.NewClass("CDataEnko").Arc(1, 2, 3, 0.5, 1.0, 0);
    file.Tag(0x8003).Arc(1, 2, 3, 0, 6.3, 1);
    file.NewClass("CDataTen").Point(5, 6, 0, {100});
    file.NewClass("CDataMoji").Text(0, 0, 2, 3, 15, "MS Gothic", Utf8ToCp932("文字"), {5, 2, 1});
    file.NewClass("CDataSunpou").Attrs().Line(0, 0, 10, 0).Text(5, 1, 2, 2, 0, "", "10");
    if (version >= 420) {
        file.U16(0).Line(0, -1, 0, 1).Line(10, -1, 10, 1);
        for (int k = 0; k < 4; ++k) file.Point(k, 0);
    }
    file.NewClass("CDataSolid").Attrs({1, 10}).F64({0, 0, 1, 0, 1, 1, 0, 1}).U32(0xFF);
    file.NewClass("CDataBlock").Attrs().F64({1, 2, 1, 1, 0}).U32(3);
    file.Tag(0x8001).Line(2, 2, 3, 3);
    file.Tag(0x7FFF).U32(0x80000001).Line(3, 3, 4, 4);
    return file.U16(0).bytes();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::filesystem::path> folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    EntityList sample;
    native_sample::BuildElements(sample);
    bool ok = SaveSeed(*folder / "every_kind.jww", CJwwWriter(false, 50.0f).Write(sample).bytes);
    for (const std::uint32_t version : {300u, 351u, 420u})
        ok &= SaveSeed(*folder / ("version" + std::to_string(version) + ".jww"), EveryClass(version));
    return ok ? 0 : 1;
}
