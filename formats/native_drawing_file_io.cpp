// Saving and opening native drawings on disk.
#include "formats/native_drawing_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <system_error>

namespace {

const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string WithReason(const char* what, const std::filesystem::path& file, const std::string& reason)
{
    return std::string(what) + "\n" + file.string() + ": " + reason;
}

// Why a file could not be read, for the user.
std::string ReadFailure(int error)
{
    switch (error) {
        case ENOENT:
            return "ファイルが見つかりません。";
        case EACCES:
        case EPERM:
            return "ファイルを読む権限がありません。";
        case EISDIR:
            return "ファイルではなくフォルダーです。";
        default:
            return std::strerror(error);
    }
}

// A name beside the target that no other file has; "x" makes fopen fail
// rather than reuse an existing file.
FileHandle CreateTemporaryBeside(const std::filesystem::path& file, std::filesystem::path& temp)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = file;
        temp += ".~" + std::to_string(random()) + ".tmp";
        FileHandle f(std::fopen(temp.c_str(), "wbx"));
        if (f || errno != EEXIST) return f;
    }
    return nullptr;
}

// Writes, flushes to the disk and closes; the error text of the first step
// that failed, or empty.
std::string WriteAll(FileHandle f, std::span<const std::uint8_t> bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() || std::fflush(f.get()) != 0 ||
        ::fsync(::fileno(f.get())) != 0) {
        return std::strerror(errno);
    }
    if (std::fclose(f.release()) != 0) return std::strerror(errno);
    return {};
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
    std::filesystem::path temp;
    FileHandle f = CreateTemporaryBeside(file, temp);
    if (!f) {
        result.message = WithReason(kWriteFailed, file, std::strerror(errno));
        return result;
    }
    std::string reason = WriteAll(std::move(f), *bytes);
    std::error_code ec;
    if (reason.empty()) {
        // The new file keeps the access rights of the one it replaces.
        const auto previous = std::filesystem::status(file, ec);
        if (!ec && std::filesystem::exists(previous))
            std::filesystem::permissions(temp, previous.permissions(), ec);
        std::filesystem::rename(temp, file, ec);
        if (!ec) {
            result.ok = true;
            return result;
        }
        reason = ec.message();
    }
    std::filesystem::remove(temp, ec);
    result.message = WithReason(kWriteFailed, file, reason);
    return result;
}

NativeDecodeResult LoadNativeDrawingFile(const std::filesystem::path& file)
{
    NativeDecodeResult result;
    FileHandle f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        result.message = ReadFailure(errno);
        return result;
    }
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
        if (std::ferror(f.get())) {
            result.message = ReadFailure(errno);
            return result;
        }
        if (got < kPiece) break;
        if (bytes.size() > kLargestFile) {
            result.message = "ファイルが大きすぎます。";
            return result;
        }
    }
    return DecodeNativeDrawing(bytes);
}
