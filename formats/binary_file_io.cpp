#include "formats/binary_file_io.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& file,
                                                        std::size_t maxBytes)
{
    FileHandle f(std::fopen(file.c_str(), "rb"));
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes(maxBytes);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
    // fopen succeeds on a folder; its first read fails with an error, not end of file.
    if (std::ferror(f.get())) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

bool WriteFileReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    std::filesystem::path temp = file;
    temp += ".tmp";
    FileHandle f(std::fopen(temp.c_str(), "wb"));
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    const bool closed = std::fclose(f.release()) == 0;
    std::error_code ec;
    if (written && closed) {
        std::filesystem::rename(temp, file, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(temp, ec);
    return false;
}

void CreateParentFolder(const std::filesystem::path& file)
{
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
}
