// Saving and opening native drawings on disk.
#include "formats/binary_file_io.h"
#include "formats/native_drawing_file.h"
#include "formats/native_drawing_layout.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

NativeDecodeResult TooLarge()
{
    NativeDecodeResult result;
    result.message = "ファイルが大きすぎます。";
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
    using namespace native_file;
    ReadableFile f(file);
    if (f.OpenError() != 0) return ReadFailure(f.OpenError());

    // The header first: a file that is not a drawing is refused from it,
    // whatever its length.
    std::vector<std::uint8_t> bytes;
    if (const int error = f.ReadOn(bytes, kHeaderSize)) return ReadFailure(error);
    if (bytes.size() < kHeaderSize || !std::equal(kSignature, kSignature + kSignatureLetters, bytes.begin()))
        return DecodeNativeDrawing(bytes);

    // Offsets in the file are 32-bit: anything longer is not a drawing. A
    // regular file says so by its length, before its body is read; a pipe or
    // a device is read one byte past the largest drawing at most.
    constexpr std::size_t kLargestFile = std::numeric_limits<std::int32_t>::max();
    if (f.Length().value_or(0) > kLargestFile) return TooLarge();
    if (const int error = f.ReadOn(bytes, kLargestFile + 1)) return ReadFailure(error);
    if (bytes.size() > kLargestFile) return TooLarge();
    return DecodeNativeDrawing(bytes);
}
