#include "tools/annotation/image_placement.h"

#include "formats/binary_file_io.h"
#include "platform/cp932.h"
#include "platform/file_error_text.h"
#include "view/painters/image_file_cache.h"

#include <QFile>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// What the image tool tells the user of a file it cannot place.
constexpr char kUnreadableMessage[] = "画像ファイルを読み込めません。";
constexpr char kNoPixelsMessage[] = "画像の幅または高さが0のため、貼り付けられません。";
constexpr char kPathTooLongMessage[] = "画像ファイルのパスが長すぎます（255バイトまで）。";
constexpr char kPathCharacterMessage[] = "画像ファイルのパスに、図面に保存できない文字「%1」があります。";
constexpr char kPathCharactersMessage[] = "画像ファイルのパスに、図面に保存できない文字があります。";

// The longest path the image element's text holds.
constexpr std::size_t kMostPathBytes = 255;

}  // namespace

FileDialogRequest ImageFileRequest(const std::string& folder)
{
    // Cameras write upper-case extensions ("PHOTO.JPG"); the dialog matches
    // the case as given.
    return {"画像ファイル指定",
            folder,
            {{"すべてのファイル(*.*)", {"*.*"}},
             {"jpg(*.jpg)", {"*.jpg", "*.JPG"}},
             {"gif(*.gif)", {"*.gif", "*.GIF"}},
             {"png(*.png)", {"*.png", "*.PNG"}},
             {"tif(*.tif)", {"*.tif", "*.TIF"}}},
            {}};
}

ImageSize ReadImageSize(const std::string& utf8Path)
{
    // Opened as the painter opens it: a pipe, a device, a folder or a file
    // the painter would not read is refused before anything waits on it.
    const ReadableFile opened = OpenUserFile(
        QFile::encodeName(QString::fromStdString(utf8Path)).toStdString(), ImageFileCache::kMostFileBytes);
    if (opened.OpenError() != 0)
        return {{},
                FileFailureMessage(kUnreadableMessage, utf8Path,
                                   FileErrorText(opened.OpenError(), FileAccess::Reading))};
    QFile device;
    if (!device.open(opened.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {{}, kUnreadableMessage};
    // The size from the file's header: the picture itself is not decoded.
    QImageReader reader(&device);
    const QSize size = reader.size();
    if (!size.isValid()) return {{}, kUnreadableMessage};
    if (size.isEmpty()) return {{}, kNoPixelsMessage};
    return {{size.width(), size.height()}, std::nullopt};
}

StoredImagePath ImagePathToStore(const std::string& utf8Path)
{
    // The painter finds the file by the stored path made UTF-8 again: the
    // path must come back from CP932 as it was.
    std::string cp932 = Utf8ToCp932(utf8Path);
    if (Cp932ToUtf8(cp932) != utf8Path) {
        const std::string_view missing = FirstCharNotInCp932(utf8Path);
        if (missing.empty()) return {{}, kPathCharactersMessage};
        return {{},
                QString::fromUtf8(kPathCharacterMessage)
                    .arg(QString::fromUtf8(missing.data(), qsizetype(missing.size())))
                    .toStdString()};
    }
    if (cp932.size() > kMostPathBytes) return {{}, kPathTooLongMessage};
    return {std::move(cp932), std::nullopt};
}

ImageRectangle PlaceImageRectangle(const ViewState& view, const ImageClicks& c, IntSize pixels,
                                   bool horizontal)
{
    const double w = pixels.cx;
    const double h = pixels.cy;
    ImageRectangle r;
    if (horizontal) {
        r.left = std::min(c.first.x, c.second.x);
        r.right = std::max(c.first.x, c.second.x);
        r.bottom = c.first.y;
        r.top = float(c.first.y + (double(r.right) - r.left) * h / w);
        return r;
    }
    r.bottom = std::min(c.first.y, c.second.y);
    r.top = std::max(c.first.y, c.second.y);
    r.left = c.first.x;
    const double column =
        std::trunc(std::abs(c.secondLogical.y - c.firstLogical.y) * w / h + c.firstLogical.x);
    // A column beyond any int lies beyond the drawing; it is held where the
    // adding step refuses it.
    const double held = std::clamp(column, double(std::numeric_limits<int>::min() / 2),
                                   double(std::numeric_limits<int>::max() / 2));
    r.right = view.LogicalToWorld(int(held), c.firstLogical.y).x;
    return r;
}
