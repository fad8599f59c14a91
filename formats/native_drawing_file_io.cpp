// Saving and opening native drawings on disk.
#include "formats/binary_file_io.h"
#include "formats/native_drawing_file.h"
#include "platform/file_error_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";

std::string WithReason(const char* what, const std::filesystem::path& file, const std::string& reason)
{
    return std::string(what) + "\n" + file.string() + ": " + reason;
}

NativeDecodeResult ReadFailure(int error)
{
    NativeDecodeResult result;
    result.message = FileErrorText(error, FileAccess::Reading);
    return result;
}

}  // namespace

NativeSaveResult SaveNativeDrawingFile(const std::filesystem::path& file, const DrawingHeaderBlock& header,
                                       const EntityRecord* first)
{
    NativeSaveResult result;
    if (!first) {
        result.message = WithReason(kWriteFailed, file, "図面に要素がありません。");
        return result;
    }
    const auto bytes = WriteNativeDrawing(header, first);
    if (!bytes) {
        result.message = WithReason(kWriteFailed, file, "図面が大きすぎます。");
        return result;
    }
    if (const std::error_code error = ReplaceFile(file, *bytes)) {
        result.message = WithReason(kWriteFailed, file, FileErrorText(error.value(), FileAccess::Writing));
        return result;
    }
    result.ok = true;
    return result;
}

NativeDecodeResult LoadNativeDrawingFile(const std::filesystem::path& file)
{
    NativeDecodeResult result;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return ReadFailure(errno);
    std::vector<std::uint8_t> bytes;
    // Read in pieces rather than by the size the file system reports, which
    // a file that grows or a special file would get wrong.
    constexpr std::size_t kPiece = 1 << 20;
    // Offsets in the file are 32-bit: anything longer is not a drawing.
    constexpr std::size_t kLargestFile = std::numeric_limits<std::int32_t>::max();
    while (true) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kPiece);
        const std::size_t got = std::fread(bytes.data() + had, 1, kPiece, f.get());
        bytes.resize(had + got);
        if (std::ferror(f.get())) return ReadFailure(errno);
        if (got < kPiece) break;
        if (bytes.size() > kLargestFile) {
            result.message = "ファイルが大きすぎます。";
            return result;
        }
    }
    return DecodeNativeDrawing(bytes);
}
