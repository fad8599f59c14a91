// A DXF file read a piece at a time gives the lines of its bytes.
#include "formats/dxf/dxf_line_reader.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A line end on the last byte of the first piece, on the first byte of the
// second or on the byte after: the search for it goes on where the bytes
// searched end.
TEST(DxfLineReaderTest, LineEndsAroundWherePiecesMeetEndTheirLines)
{
    constexpr std::size_t kPiece = DxfLineReader::kPieceBytes;
    TempFolder folder;
    const auto file = folder.Path() / "lines.dxf";
    for (const int shift : {-1, 0, 1}) {
        SCOPED_TRACE(shift);
        // Lines of 99 bytes and their LF behind a first line cut so that an
        // LF falls on byte kPiece + shift.
        const std::size_t end = kPiece + static_cast<std::size_t>(shift);
        std::vector<std::string> expected = {std::string(end % 100, 'a')};
        std::string text = expected.back() + "\n";
        for (int i = 0; text.size() < kPiece + 1000; ++i) {
            std::string line = std::to_string(i);
            line.resize(99, '.');
            text += line + "\n";
            expected.push_back(line);
        }
        ASSERT_EQ(text[end], '\n');
        WriteBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));

        ReadableFile opened(file);
        DxfLineReader reader(opened);
        std::vector<std::string> lines;
        for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
        EXPECT_EQ(reader.Error(), 0);
        EXPECT_FALSE(reader.TooLong());
        EXPECT_EQ(lines.size(), expected.size());
        const auto [read, written] =
            std::mismatch(lines.begin(), lines.end(), expected.begin(), expected.end());
        EXPECT_TRUE(read == lines.end() && written == expected.end())
            << "line " << (read - lines.begin()) << " reads \"" << (read != lines.end() ? *read : "")
            << "\" for \"" << (written != expected.end() ? *written : "") << "\"";
    }
}

}  // namespace
