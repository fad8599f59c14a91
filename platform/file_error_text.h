// Why a file could not be read or written, in words for the user: the errors
// people meet every day (rights, a full or read-only disk, a missing folder, a
// name too long) in Japanese, any other as the C library words it.
#pragma once

#include <string>
#include <string_view>

enum class FileAccess { Reading, Writing };

// The reason for the system error `error` (an errno value), to show after the
// message that names the file.
std::string FileErrorText(int error, FileAccess access);

// The message of a file that could not be read or written: what failed
// (`firstLine`), then the file and why.
std::string FileFailureMessage(std::string_view firstLine, const std::string& file,
                               const std::string& reason);

// The message of a file that could not be written: what failed, the file and
// the reason, in words or as the system error `error`.
std::string WriteFailureMessage(const std::string& file, const std::string& reason);
std::string WriteFailureMessage(const std::string& file, int error);
