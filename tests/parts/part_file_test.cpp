// Reading a part file for the parts picker: a part is bound as an import is.
#include "support/drawing_builder.h"
#include "support/temp_folder.h"

#include "formats/binary_file_io.h"
#include "formats/dxf/dxf_file.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "formats/trl/trl_test_support.h"
#include "parts/part_extent.h"
#include "parts/part_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A part of more elements than the bound is refused whole and says so, of
// every type; one of as many is read. A pipe of a part's name is refused
// before the picker waits on it.
TEST(PartFile, RefusesMoreElementsThanTheBoundAndAPipe)
{
    TempFolder folder;
    using Writer = std::function<std::vector<std::uint8_t>(const EntityList&)>;
    const std::tuple<const char*, Writer, const char*> types[] = {
        {"part.dxf", [](const EntityList& l) { return CDxfFile::WriteFile(l, {}).bytes; }, kDxfReadOpenError},
        {"part.trl", [](const EntityList& l) { return CTrlFile::WriteFile(l, {}).bytes; }, kTrlReadOpenError},
        {"part.jww", [](const EntityList& l) { return CJwwWriter::WriteFile(l, {}).bytes; }, kJwwOpenError},
    };
    EntityList part;
    for (const auto& [name, writer, format] : types) {
        SCOPED_TRACE(name);
        EntityList lines;
        DrawingBuilder d(lines);
        for (int i = 0; i < 3; ++i) d.Line(0, float(10 * i), 100, float(10 * i));
        const std::filesystem::path file = folder.Path() / name;
        WriteBytes(file, writer(lines));

        EXPECT_EQ(ReadPartFile(file, part, 2),
                  std::vector<std::string>{
                      std::string(format) + "\n" + file.string() +
                      ": このファイルには図形が 3 個あります。読み込める図形は 2 個までです。"});
        EXPECT_EQ(part.first(), nullptr);
        EXPECT_TRUE(ReadPartFile(file, part, 3).empty());
        EXPECT_NE(part.first(), nullptr);
    }

    const std::filesystem::path pipe = folder.Path() / "pipe.dxf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    EXPECT_EQ(ReadPartFile(pipe, part),
              std::vector<std::string>{std::string(kDxfReadOpenError) + "\n" + pipe.string() +
                                       ": 通常のファイルではありません。"});
    EXPECT_EQ(part.first(), nullptr);
}

// A JWW part's text longer than the reader keeps comes in cut, and the
// picker says so as the import does.
TEST(PartFile, SaysHowManyTextsOfAJwwPartWereCut)
{
    TempFolder folder;
    EntityList texts;
    DrawingBuilder d(texts);
    d.Text(0, 0, 350, 300, 0, std::string(300, 'A'));
    d.Text(0, 1000, 350, 300, 0, "B");
    const std::filesystem::path file = folder.Path() / "part.jww";
    WriteBytes(file, CJwwWriter::WriteFile(texts, {}).bytes);
    EntityList part;
    EXPECT_EQ(ReadPartFile(file, part),
              std::vector<std::string>{"長すぎる文字列 1 個は切り詰めて読み込みました。"});
    ASSERT_NE(part.first(), nullptr);
    EXPECT_EQ(part.first()->text, std::string(kJwwTextBytes, 'A'));
}

// A part's damaged element, a circle whose radius is no number 5 km from
// its square, is refused as invalid and moves nothing: the square is
// centred on the user origin as it would be alone.
TEST(PartFile, ACircleWithoutARadiusIsRefusedAndMovesNothing)
{
    TempFolder folder;
    std::vector<trl_test::Record> records = {{EK_LINE, 0, {0, 0, 0, 1000, 0}},
                                             {EK_LINE, 0, {1000, 0, 0, 1000, 1000}},
                                             {EK_LINE, 0, {1000, 1000, 0, 0, 1000}},
                                             {EK_LINE, 0, {0, 1000, 0, 0, 0}}};
    records.push_back({EK_CIRCLE, 0, {5'000'000, 0, std::numeric_limits<double>::quiet_NaN()}});
    const std::filesystem::path file = folder.Path() / "part.trl";
    WriteBytes(file, trl_test::LaterVersion(5, records));
    EntityList part;
    EXPECT_EQ(ReadPartFile(file, part),
              std::vector<std::string>{"値が正しくない図形 1 個は読み込みませんでした。"});
    const std::optional<PartExtent> extent = ComputeExtent(part);
    ASSERT_TRUE(extent);
    EXPECT_NEAR((extent->minX + extent->maxX) / 2, kImportCentreX, 1.0);
    EXPECT_NEAR((extent->minY + extent->maxY) / 2, kImportCentreY, 1.0);
    EXPECT_NEAR(extent->maxX - extent->minX, 1000, 1.0);
}

}  // namespace
