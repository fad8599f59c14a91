// Saving and opening native drawings on disk.
#include "formats/binary_file_io.h"
#include "formats/native_drawing_file.h"
#include "formats/native_drawing_layout.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

namespace {

const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";

std::string WithReason(const char* what, const std::filesystem::path& file, const std::string& reason)
{
    return std::string(what) + "\n" + file.string() + ": " + reason;
}

template <typename Result>
Result Failure(std::string message)
{
    Result result;
    result.message = std::move(message);
    return result;
}

// The bytes of a file that may be a drawing: false with the reason when it
// cannot be read or is too long to be one. A file that is not a drawing is
// read no further than its header, whatever its length, and left to the
// decoder to refuse. Unlike a file the user imports, a drawing may come
// through a pipe (a shell's process substitution), so a pipe or a device is
// read as far as a drawing may be long.
bool ReadDrawingBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                      std::string& problem)
{
    using namespace native_file;
    ReadableFile f(file);
    if (f.OpenError() != 0) {
        problem = FileErrorText(f.OpenError(), FileAccess::Reading);
        return false;
    }
    if (const int error = f.ReadOn(bytes, kHeaderSize)) {
        problem = FileErrorText(error, FileAccess::Reading);
        return false;
    }
    if (bytes.size() < kHeaderSize || !std::equal(kSignature, kSignature + kSignatureLetters, bytes.begin()))
        return true;

    // Offsets in the file are 32-bit: anything longer is not a drawing. A
    // regular file says so by its length, before its body is read; a pipe or
    // a device is read one byte past the largest drawing at most.
    constexpr std::size_t kLargestFile = std::numeric_limits<std::int32_t>::max();
    const int error = f.Length().value_or(0) > kLargestFile ? EFBIG : f.ReadOn(bytes, kLargestFile + 1);
    if (error != 0 || bytes.size() > kLargestFile) {
        problem = FileErrorText(error != 0 ? error : EFBIG, FileAccess::Reading);
        return false;
    }
    return true;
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
    const std::error_code error =
        ReplaceFile(file, [&](const PlaceBytes& place) { return WriteNativeDrawing(header, *first, place); });
    if (error == std::errc::value_too_large) {
        result.message = WithReason(kWriteFailed, file, "図面が大きすぎます。");
        return result;
    }
    if (error) {
        result.message = WithReason(kWriteFailed, file, FileErrorText(error.value(), FileAccess::Writing));
        return result;
    }
    result.ok = true;
    return result;
}

NativeDecodeResult LoadNativeDrawingFile(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!ReadDrawingBytes(file, bytes, problem)) return Failure<NativeDecodeResult>(std::move(problem));
    return DecodeNativeDrawing(bytes);
}

CheckedNativeDrawing LoadCheckedNativeDrawingFile(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!ReadDrawingBytes(file, bytes, problem)) return Failure<CheckedNativeDrawing>(std::move(problem));
    return CheckNativeDrawing(std::move(bytes));
}
