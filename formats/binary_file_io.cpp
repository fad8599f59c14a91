#include "formats/binary_file_io.h"

#include "platform/file_error_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace {

std::error_code SystemError(int error)
{
    return {error, std::generic_category()};
}

std::error_code LastError()
{
    return SystemError(errno);
}

// read(2) that carries on when a signal interrupts it.
ssize_t ReadSome(int fd, std::uint8_t* into, std::size_t length)
{
    ssize_t got;
    do {
        got = ::read(fd, into, length);
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

ReadableFile::ReadableFile(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK))
{
    struct stat status;
    if (!fd_ || ::fstat(fd_.get(), &status) != 0) {
        openError_ = errno;
        return;
    }
    if (S_ISREG(status.st_mode)) length_ = static_cast<std::uint64_t>(status.st_size);
    folder_ = S_ISDIR(status.st_mode);
    // Non-blocking only for the open: reading a pipe waits for what its
    // writer has still to send.
    const int flags = ::fcntl(fd_.get(), F_GETFL);
    if (flags != -1) ::fcntl(fd_.get(), F_SETFL, flags & ~O_NONBLOCK);
}

int ReadableFile::ReadOn(std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    if (!fd_) return openError_;
    const std::size_t start = bytes.size();
    std::size_t filled = start;
    // A regular file is read into a buffer of the length it has; the buffer
    // grows only for a pipe, a device or a file that grew since it was opened.
    const std::uint64_t expected = std::max<std::uint64_t>(filled, length_.value_or(0));
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, expected)));
    int error = 0;
    while (filled < limit) {
        if (filled == bytes.size()) {
            // A small read says whether the file goes on before the buffer grows.
            std::uint8_t probe[4096];
            const ssize_t got = ReadSome(fd_.get(), probe, std::min(sizeof probe, limit - filled));
            if (got <= 0) {
                error = got < 0 ? errno : 0;
                break;
            }
            constexpr std::size_t kLeastGrowth = 64 * 1024;
            bytes.resize(std::min(limit, filled + std::max(filled, kLeastGrowth)));
            std::copy_n(probe, got, bytes.begin() + static_cast<std::ptrdiff_t>(filled));
            filled += static_cast<std::size_t>(got);
            continue;
        }
        const ssize_t got = ReadSome(fd_.get(), bytes.data() + filled, bytes.size() - filled);
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    passed_ += filled - start;
    bytes.resize(filled);
    return error;
}

int ReadableFile::ReadAt(std::uint64_t at, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    if (!fd_) return openError_;
    if (!length_) {
        if (at < passed_) return ESPIPE;
        // As much as a pipe holds at once.
        std::array<std::uint8_t, 64 * 1024> dropped;
        while (passed_ < at) {
            const ssize_t got =
                ReadSome(fd_.get(), dropped.data(), std::min<std::uint64_t>(dropped.size(), at - passed_));
            if (got <= 0) return got < 0 ? errno : 0;
            passed_ += static_cast<std::uint64_t>(got);
        }
        return ReadOn(bytes, limit);
    }
    std::size_t filled = bytes.size();
    if (at >= *length_ || limit <= filled) return 0;
    const std::size_t size =
        static_cast<std::size_t>(std::min<std::uint64_t>(limit - filled, *length_ - at)) + filled;
    // Exactly as much room as the bytes to come, the zeros resize writes
    // being no dearer than the copy that growing would make.
    bytes.reserve(size);
    bytes.resize(size);
    int error = 0;
    for (std::uint64_t offset = at; filled < size;) {
        ssize_t got;
        do {
            got = ::pread(fd_.get(), bytes.data() + filled, size - filled, static_cast<off_t>(offset));
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        filled += static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    bytes.resize(filled);
    return error;
}

ReadableFile OpenUserFile(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    ReadableFile f(file);
    if (f.openError_ != 0) return f;
    if (!f.length_)
        f.openError_ = f.folder_ ? EISDIR : ENOTSUP;
    else if (*f.length_ > maxBytes)
        f.openError_ = EFBIG;
    if (f.openError_ != 0) f.fd_ = FileDescriptor();
    return f;
}

std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& file,
                                                        std::size_t maxBytes)
{
    ReadableFile f = OpenUserFile(file, std::numeric_limits<std::uint64_t>::max());
    std::vector<std::uint8_t> bytes;
    if (f.OpenError() != 0 || f.ReadOn(bytes, maxBytes) != 0) return std::nullopt;
    return bytes;
}

namespace {

// The longest file name the folder's file system takes, in bytes (255 on the
// usual Linux ones).
std::size_t LongestName(int folder)
{
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    return longest >= 64 ? static_cast<std::size_t>(longest) : 255;
}

// The links the kernel follows in one path before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// The file a write replaces: the one a symbolic link finally points to, so
// that the link stays a link.
std::filesystem::path FinalTarget(std::filesystem::path file, std::error_code& ec)
{
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat status;
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return file;
        const std::filesystem::path to = std::filesystem::read_symlink(file, ec);
        if (ec) return {};
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    ec = SystemError(ELOOP);
    return {};
}

// Why the existing file `name` may not be replaced, or nothing. The system's
// own check alone would let root replace anything, so a file whose rights let
// nobody write it (mode 444) is refused as well: it was made read-only on
// purpose, and root's save keeps it too.
std::error_code RefusalToReplace(int folder, const std::string& name, const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) return SystemError(EISDIR);
    // Renaming over a device or a pipe would replace it with a plain file.
    if (!S_ISREG(status.st_mode)) return SystemError(ENOTSUP);
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return SystemError(EACCES);
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
    return {};
}

// Temporary names are "<stem>.~<number>.tmp", the stem being the target's
// own name when the whole stays within `longest` bytes; a longer name is cut
// (between characters) and followed by a hash of the whole name, so that the
// stem still belongs to this target alone.
std::string TemporaryStem(const std::string& name, std::size_t longest)
{
    constexpr std::size_t kSuffix = 2 + 10 + 4;  // ".~", a 32-bit number, ".tmp"
    if (name.size() + kSuffix <= longest) return name;
    constexpr std::size_t kHashDigits = 16;
    std::size_t keep = longest - kSuffix - 1 - kHashDigits;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;  // UTF-8 trail byte
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    char digits[kHashDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return name.substr(0, keep) + "~" + digits;
}

std::string TemporaryName(const std::string& stem, std::uint32_t number)
{
    return stem + ".~" + std::to_string(number) + ".tmp";
}

// The digits make the form unambiguous: no other target's stem gives a name
// of this form for this stem.
bool IsTemporaryOf(std::string_view name, const std::string& stem)
{
    const std::string head = stem + ".~";
    constexpr std::string_view kTail = ".tmp";
    if (name.size() <= head.size() + kTail.size() || !name.starts_with(head) || !name.ends_with(kTail))
        return false;
    const std::string_view number = name.substr(head.size(), name.size() - head.size() - kTail.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A save holds a lock on its temporary file until it has renamed it; the
// system drops the lock when the saving process ends, however it ends. A
// temporary of this target that nobody holds was left by a save that never
// finished (names of earlier versions of this program included) and goes.
void RemoveStaleTemporaries(int folder, const std::string& stem)
{
    // The listing gets a descriptor of its own, which closing it closes.
    const int listed = ::dup(folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(listed >= 0 ? ::fdopendir(listed) : nullptr, &::closedir);
    if (!dir) {
        if (listed >= 0) ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsTemporaryOf(entry->d_name, stem)) continue;
        const FileDescriptor f(
            ::openat(folder, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat status;
        if (f && ::fstat(f.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(f.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
}

struct Temporary {
    FileDescriptor fd;
    std::string name;  // empty while the file has none
};

// The new file, locked (see RemoveStaleTemporaries). Where the file system
// can, it has no name yet, so that a save killed while writing leaves nothing
// behind; linking it needs the process's descriptors under /proc.
std::error_code OpenTemporary(int folder, const std::string& stem, std::random_device& random,
                              Temporary& temp)
{
    if (::access("/proc/self/fd", X_OK) == 0) {
        temp.fd = FileDescriptor(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        // EOPNOTSUPP: the file system has no unnamed files; EISDIR: the kernel
        // does not know them; EINVAL: how some file systems say either. A real
        // fault meets the named file again and is reported from there.
        if (!temp.fd && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return LastError();
    }
    for (int attempt = 0; !temp.fd && attempt < 16; ++attempt) {
        temp.name = TemporaryName(stem, random());
        temp.fd = FileDescriptor(
            ::openat(folder, temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!temp.fd) {
            temp.name.clear();
            if (errno != EEXIST) return LastError();
        }
    }
    if (!temp.fd) return SystemError(EEXIST);
    // Locks are advisory: a file system without them still saves.
    ::flock(temp.fd.get(), LOCK_EX);
    return {};
}

// Writes every byte at the offset.
std::error_code WriteAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return LastError();
        done += static_cast<std::size_t>(wrote);
    }
    return {};
}

// Gives the written file the owner and rights of the one it replaces and
// waits until it is on disk.
std::error_code KeepOwnerAndSync(int fd, const struct stat* replaced)
{
    if (replaced) {
        // As far as the system lets this user: another's file keeps at least
        // its group. A new owner clears set-ID bits, so the rights come after.
        if (replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid()) {
            [[maybe_unused]] const bool owned = ::fchown(fd, replaced->st_uid, replaced->st_gid) == 0 ||
                                                ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid) == 0;
        }
        // A file system without rights (FAT) refuses; the save still stands.
        [[maybe_unused]] const bool kept = ::fchmod(fd, replaced->st_mode & 07777) == 0;
    }
    if (::fsync(fd) != 0) return LastError();
    return {};
}

// A name for an unnamed temporary file, now that it is complete.
std::error_code GiveName(int folder, const std::string& stem, std::random_device& random, Temporary& temp)
{
    if (!temp.name.empty()) return {};
    const std::string self = "/proc/self/fd/" + std::to_string(temp.fd.get());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = TemporaryName(stem, random());
        if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp.name = name;
            return {};
        }
        if (errno != EEXIST) return LastError();
    }
    return SystemError(EEXIST);
}

}  // namespace

std::error_code ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    return ReplaceFile(file, [&](const PlaceBytes& place) { return place(0, bytes); });
}

std::error_code ReplaceFile(const std::filesystem::path& file,
                            const std::function<std::error_code(const PlaceBytes& place)>& fill)
{
    std::error_code ec;
    const std::filesystem::path target = FinalTarget(file, ec);
    if (ec) return ec;
    const std::string name = target.filename().string();
    const std::filesystem::path folderPath = target.has_parent_path() ? target.parent_path() : ".";
    const FileDescriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return LastError();

    struct stat replaced;
    const bool replacing = ::fstatat(folder.get(), name.c_str(), &replaced, 0) == 0;
    if (!replacing && errno != ENOENT) return LastError();
    if (replacing) {
        if (const std::error_code refusal = RefusalToReplace(folder.get(), name, replaced)) return refusal;
    }

    const std::string stem = TemporaryStem(name, LongestName(folder.get()));
    RemoveStaleTemporaries(folder.get(), stem);
    std::random_device random;
    Temporary temp;
    ec = OpenTemporary(folder.get(), stem, random, temp);
    if (!ec) {
        const int fd = temp.fd.get();
        ec = fill([fd](std::uint64_t offset, std::span<const std::uint8_t> piece) {
            return WriteAt(fd, offset, piece);
        });
    }
    if (!ec) ec = KeepOwnerAndSync(temp.fd.get(), replacing ? &replaced : nullptr);
    if (!ec) ec = GiveName(folder.get(), stem, random, temp);
    if (!ec && ::renameat(folder.get(), temp.name.c_str(), folder.get(), name.c_str()) != 0) ec = LastError();
    if (ec) {
        if (!temp.name.empty()) ::unlinkat(folder.get(), temp.name.c_str(), 0);
        return ec;
    }
    // The rename itself reaches the disk; a failure here changes nothing the
    // user could act on.
    ::fsync(folder.get());
    return {};
}

bool WriteFileReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    return !ReplaceFile(file, bytes);
}

void CreateParentFolder(const std::filesystem::path& file)
{
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
}

WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    ReadableFile f = OpenUserFile(file, maxBytes);
    if (f.OpenError() != 0) return {{}, FileErrorText(f.OpenError(), FileAccess::Reading)};
    WholeFile whole;
    if (const int error = f.ReadOn(whole.bytes, maxBytes + 1))
        return {{}, FileErrorText(error, FileAccess::Reading)};
    // The file grew after it was opened.
    if (whole.bytes.size() > maxBytes) return {{}, FileErrorText(EFBIG, FileAccess::Reading)};
    return whole;
}
