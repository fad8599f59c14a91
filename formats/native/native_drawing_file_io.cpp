// Saving and opening native drawings on disk.
#include "formats/binary_file_io.h"
#include "formats/native/native_drawing_file.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

namespace {

const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";

template <typename Result>
Result Failure(std::string message)
{
    Result result;
    result.message = std::move(message);
    return result;
}

// Opens the file and hands `decode` the ReadFileRange that reads it; a file
// that cannot be opened, or is refused for its source or its length, gives
// the reason. Offsets in the file are 32-bit: a regular file longer than a
// drawing can be is refused by its length before a byte is read, and a pipe
// or a device is never read beyond that length. A regular file is read at
// each range's own offset; a pipe, forward, dropping the bytes between the
// ranges as they pass.
template <typename Result, typename Decode>
Result LoadDrawing(const std::filesystem::path& file, DrawingSource source, Decode decode)
{
    static constexpr std::uint64_t kLargestFile = std::numeric_limits<std::int32_t>::max();
    ReadableFile f =
        source == DrawingSource::CommandLine ? ReadableFile(file) : OpenUserFile(file, kLargestFile);
    if (f.OpenError() != 0) return Failure<Result>(FileErrorText(f.OpenError(), FileAccess::Reading));
    if (f.Length().value_or(0) > kLargestFile)
        return Failure<Result>(FileErrorText(EFBIG, FileAccess::Reading));
    return decode([&f](std::uint64_t at, std::uint64_t length, std::vector<std::uint8_t>& bytes) {
        // Bytes beyond those the file can hold are not read for: the drawing
        // is cut short.
        if (at >= kLargestFile) return 0;
        return f.ReadAt(at, bytes,
                        bytes.size() + static_cast<std::size_t>(std::min(length, kLargestFile - at)));
    });
}

}  // namespace

NativeSaveResult SaveNativeDrawingFile(const std::filesystem::path& file, const DrawingHeaderBlock& header,
                                       const EntityRecord* first)
{
    NativeSaveResult result;
    if (!first) {
        result.message = FileFailureMessage(kWriteFailed, file.string(), "図面に要素がありません。");
        return result;
    }
    const std::error_code error =
        ReplaceFile(file, [&](const PlaceBytes& place) { return WriteNativeDrawing(header, *first, place); });
    if (error == std::errc::value_too_large) {
        result.message = FileFailureMessage(kWriteFailed, file.string(), "図面が大きすぎます。");
        return result;
    }
    if (error) {
        result.message = FileFailureMessage(kWriteFailed, file.string(),
                                            FileErrorText(error.value(), FileAccess::Writing));
        return result;
    }
    result.ok = true;
    return result;
}

NativeDecodeResult LoadNativeDrawingFile(const std::filesystem::path& file, DrawingSource source)
{
    return LoadDrawing<NativeDecodeResult>(
        file, source, [](const ReadFileRange& read) { return DecodeNativeDrawing(read); });
}

CheckedNativeDrawing LoadCheckedNativeDrawingFile(const std::filesystem::path& file, DrawingSource source)
{
    return LoadDrawing<CheckedNativeDrawing>(
        file, source, [](const ReadFileRange& read) { return CheckNativeDrawing(read); });
}
