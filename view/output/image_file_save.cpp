/*
 * Asks for a file name, settles the format from it, encodes the image in memory and only then
 * replaces the file. The name's extension decides before the dialog's filter does, and an unknown
 * extension is refused rather than overridden by the filter. Each failure shows its message and
 * ends the save before the next step, so a refused format or failed encoding never touches an
 * existing file.
 */
#include "view/output/image_file_save.h"

#include "formats/binary_file_io.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>

namespace {

// Extensions are lower case here because the lookup lowers the name's extension first and then
// compares exactly.
const std::array<std::pair<const char*, ImageFileFormat>, 7> kExtensions{{
    {"bmp", ImageFileFormat::Bmp},
    {"jpg", ImageFileFormat::Jpeg},
    {"jpeg", ImageFileFormat::Jpeg},
    {"png", ImageFileFormat::Png},
    {"gif", ImageFileFormat::Gif},
    {"tiff", ImageFileFormat::Tiff},
    {"tif", ImageFileFormat::Tiff},
}};

// The dialog's filters in order, with the format each stands for.
const std::array<ImageFileFormat, 6> kFilterFormats = {ImageFileFormat::Bmp,  ImageFileFormat::Jpeg,
                                                       ImageFileFormat::Png,  ImageFileFormat::Gif,
                                                       ImageFileFormat::Tiff, ImageFileFormat::Bmp};

// The filters must stay in the order of kFilterFormats, since the chosen filter's index is looked
// up there.
const FileDialogRequest kImageRequest{"画像データの保存",
                                      "未設定ファイル",
                                      {{"ＢＭＰ (*.bmp) ", {"*.bmp"}},
                                       {"ＪＰＧ (*.jpg)", {"*.jpg"}},
                                       {"ＰＮＧ(*.png)", {"*.png"}},
                                       {"ＧＩＦ(*.gif)", {"*.gif"}},
                                       {"ＴＩＦ(*.tiff)", {"*.tiff"}},
                                       {"その他のデータ(*.*)", {"*"}}},
                                      "bmp"};

}  // namespace

std::optional<ImageFileFormat> ImageFormatForSave(const std::string& path, std::size_t filter)
{
    // The extension follows the last "." of the file's own name; a "." never
    // occurs inside a multi-byte character of a UTF-8 name.
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    // "plan" and "plan." both leave this empty and fall to the filter, while "plan.v2" yields
    // "v2", which matches no format.
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    // An index past the end takes the last entry, the BMP of "all files".
    if (extension.empty()) return kFilterFormats[std::min(filter, kFilterFormats.size() - 1)];
    // The unsigned char parameter keeps bytes of multi-byte characters from reaching tolower as
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& [known, format] : kExtensions) {
        if (extension == known) return format;
    }
    return std::nullopt;
}

int SaveBitmapAsImageFile(const QImage& bitmap, UserServices& services)
{
    const std::optional<SaveFileChoice> choice = services.ChooseFileAndFilterToSave(kImageRequest);
    // Cancelling counts as success, so no message appears.
    if (!choice) return 0;
    const std::string& path = choice->path;
    const std::optional<ImageFileFormat> format = ImageFormatForSave(path, choice->filter);
    if (!format) {
        services.ShowMessage(WriteFailureMessage(
            path, "拡張子が画像の形式 (bmp, jpg, jpeg, png, gif, tif, tiff) のどれでもありません。"));
        return -1;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = EncodeImage(bitmap, *format);
    if (!bytes) {
        services.ShowMessage(WriteFailureMessage(path, "この形式の画像を作れません。"));
        return -1;
    }
    if (const std::error_code error = ReplaceFile(path, *bytes)) {
        services.ShowMessage(WriteFailureMessage(path, error.value()));
        return -1;
    }
    return 0;
}
