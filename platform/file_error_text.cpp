#include "platform/file_error_text.h"

#include <cerrno>
#include <cstring>

namespace {

struct ErrorText {
    int error;
    const char* reading;
    const char* writing;
};

// One row per error; a missing file and a missing folder read differently
// depending on which way the file goes, hence the two columns.
constexpr ErrorText kErrorTexts[] = {
    {EACCES, "ファイルを読む権限がありません。", "書き込む権限がありません。"},
    {EPERM, "ファイルを読む権限がありません。", "書き込む権限がありません。"},
    {EROFS, "読み取り専用のファイルシステムです。", "読み取り専用のファイルシステムです。"},
    {ENOSPC, "ディスクの空き容量が足りません。", "ディスクの空き容量が足りません。"},
    {EDQUOT, "ディスクの使用量が割り当ての上限を超えています。",
     "ディスクの使用量が割り当ての上限を超えています。"},
    {ENAMETOOLONG, "ファイル名が長すぎます。", "ファイル名が長すぎます。"},
    {EISDIR, "ファイルではなくフォルダーです。", "同じ名前のフォルダーがあります。"},
    {ENOENT, "ファイルが見つかりません。", "保存先のフォルダーが見つかりません。"},
    {ENOTDIR, "ファイルが見つかりません。", "保存先のフォルダーが見つかりません。"},
    {EIO, "ディスクの読み書き中にエラーが発生しました。", "ディスクの読み書き中にエラーが発生しました。"},
    // Reading refuses a pipe or a device, and saving to replace one with a
    // drawing.
    {ENOTSUP, "通常のファイルではありません。", "通常のファイルではないため保存できません。"},
    // Longer than the reader takes; a write past what the file system takes.
    {EFBIG, "ファイルが大きすぎます。", "ファイルが大きすぎます。"},
};

}  // namespace

std::string FileErrorText(int error, FileAccess access)
{
    for (const ErrorText& row : kErrorTexts) {
        if (row.error == error) return access == FileAccess::Reading ? row.reading : row.writing;
    }
    return std::strerror(error);
}

std::string FileFailureMessage(std::string_view firstLine, const std::string& file, const std::string& reason)
{
    // Appended in turn: a chain of + over temporaries makes GCC 12 warn of
    // bounds it misreads.
    std::string message(firstLine);
    message += '\n';
    message += file;
    message += ": ";
    message += reason;
    return message;
}

std::string WriteFailureMessage(const std::string& file, const std::string& reason)
{
    return FileFailureMessage("ファイルの書き込みに失敗しました。", file, reason);
}

std::string WriteFailureMessage(const std::string& file, int error)
{
    return WriteFailureMessage(file, FileErrorText(error, FileAccess::Writing));
}
