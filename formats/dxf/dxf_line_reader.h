// The lines of a DXF file, one at a time: from its bytes in memory, or from
// the open file a piece at a time, so that reading a file costs a piece and
// its longest line whatever its length, and a file whose first line is
// already longer than DXF allows is known as soon as that much is read.
#pragma once

#include "formats/binary_file_io.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class DxfLineReader {
public:
    // What a file is read by at a time: large enough that a file takes few
    // reads, small against any drawing.
    static constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

    explicit DxfLineReader(std::span<const std::uint8_t> bytes);
    explicit DxfLineReader(ReadableFile& file);

    // The next line without its LF or CR LF (and, for the first, without a
    // UTF-8 byte order mark), valid until the next call. False at the end,
    // at a line longer than kMaxDxfLineBytes (TooLong()) and at a read that
    // failed (Error()).
    bool Next(std::string_view& line);
    bool TooLong() const { return tooLong_; }
    // The errno of the read that failed, else 0.
    int Error() const { return error_; }

private:
    // Moves the line begun to the front of the buffer and reads the next
    // piece behind it; false once the file has ended or a read failed.
    bool ReadPiece();
    void Start();

    ReadableFile* file_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    std::string_view text_;
    std::size_t pos_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool tooLong_ = false;
    int error_ = 0;
};
