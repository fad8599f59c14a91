// Whole-file reads and writes: drawings, settings, room presets, and the
// files a user chooses to import, to place as a part or as a picture.
//
// A file the user chose is opened by OpenUserFile alone: the open never
// waits, and anything but a regular file within the reader's bound is
// refused before a byte is read. Only the native open reads a pipe, as far
// as the caller allows and no further, keeping only the bytes it asks for.
//
// A write never changes the file in place: the new bytes go to a temporary
// file in the target's folder that replaces the target only once every byte is
// on disk, so the target is always the old file or the whole new one.
#pragma once

#include "formats/placed_bytes.h"
#include "platform/file_descriptor.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

// A file open for reading. Opening does not wait for a writer when the file is
// a named pipe (one that nobody writes reads as empty).
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& file);

    // 0 once open, else the errno of the failed open (or of OpenUserFile's
    // refusal).
    int OpenError() const { return openError_; }
    // The length a regular file had when it was opened; nothing for a pipe
    // or a device, whose end is known only by reading up to it.
    std::optional<std::uint64_t> Length() const { return length_; }
    // The open descriptor, for a reader that reads through a file object of
    // its own (Qt's image readers); -1 when not open.
    int Descriptor() const { return fd_.get(); }

    // Appends what follows in the file to `bytes` until the file ends or
    // `bytes` holds `limit` bytes. 0, or the errno of the read that failed
    // (`bytes` then keeps what was read before it).
    int ReadOn(std::vector<std::uint8_t>& bytes, std::size_t limit);
    // The same from offset `at` of the file on. A regular file is read at
    // the offset, and no further than the length it had when it was opened;
    // a pipe or a device, which cannot go back, is read forward: the bytes
    // before `at` are read and dropped, and an offset behind those read
    // already is refused with ESPIPE.
    int ReadAt(std::uint64_t at, std::vector<std::uint8_t>& bytes, std::size_t limit);

private:
    friend ReadableFile OpenUserFile(const std::filesystem::path& file, std::uint64_t maxBytes);

    FileDescriptor fd_;
    int openError_ = 0;
    bool folder_ = false;
    std::optional<std::uint64_t> length_;
    // The bytes read from a pipe or a device so far: where it stands.
    std::uint64_t passed_ = 0;
};

// Opens a file the user chose (or one any program may have put in its
// place) to be read. The checks are made on the opened file, before a byte
// is read, so that a pipe whose writer never ends, a device that never ends
// (/dev/zero) or a file far beyond the reader's bound is refused at once
// rather than holding the program up or filling its memory. Refused, the
// file is closed and OpenError() says why, for FileErrorText: EISDIR for a
// folder, ENOTSUP for a pipe, a socket or a device, EFBIG for a regular file
// longer than maxBytes, or the open's own error.
ReadableFile OpenUserFile(const std::filesystem::path& file, std::uint64_t maxBytes);

// At most maxBytes bytes from the start of a regular file of any length;
// nothing when the file is refused (OpenUserFile) or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& file,
                                                        std::size_t maxBytes);

// A whole regular file of at most maxBytes bytes (OpenUserFile), or why it
// was not read, in words for the user after the file's name.
struct WholeFile {
    std::vector<std::uint8_t> bytes;
    std::string failure;  // empty when read
};
WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces the file with the bytes, or leaves it as it was and gives the
// system error (generic category: an errno value) of the step that failed.
// - A symbolic link stays: the file it finally points to is replaced.
// - A file that may not be written, or one that is no regular file, is not
//   replaced (EACCES, EISDIR, ENOTSUP).
// - The new file keeps the rights (and where the system allows, the owner and
//   group) of the file it replaces.
// - The temporary file has no name while it is written where the system can
//   do so; otherwise its name ties it to the target. Either way a temporary
//   left by a save that was killed is removed by the next save of that target.
std::error_code ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
// The same for a file made piece by piece: `fill` gives every byte of the new
// file through the PlaceBytes it is handed, pieces in any order, and returns
// the first error that PlaceBytes returned, or one of its own, to give up;
// the file is then left as it was.
std::error_code ReplaceFile(const std::filesystem::path& file,
                            const std::function<std::error_code(const PlaceBytes& place)>& fill);

// ReplaceFile for callers that need no reason: true when the file was replaced.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Creates the folder that holds the file when it is missing. Failures are left
// for the write that follows to report.
void CreateParentFolder(const std::filesystem::path& file);
