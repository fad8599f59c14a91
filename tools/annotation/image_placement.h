// What the image tool needs of the file the user chooses and of the two
// clicks: the file dialog, the picture's pixel size read from the file's
// header (the picture is never decoded), the path as a drawing can store it,
// and the rectangle that keeps the picture's proportions.
#pragma once

#include "platform/device_context.h"
#include "platform/user_services.h"
#include "view/state/view_coordinates.h"
#include "view/state/view_state.h"

#include <optional>
#include <string>

// The dialog titled "画像ファイル指定", opening in `folder`.
FileDialogRequest ImageFileRequest(const std::string& folder);

// The file's picture size in pixels, or the message that refuses it: a file
// that no image reader takes, or a picture of no width or height.
struct ImageSize {
    IntSize pixels;
    std::optional<std::string> refusal;
};
ImageSize ReadImageSize(const std::string& utf8Path);

// The path as a drawing stores it (CP932, at most 255 bytes), or the message
// that refuses it: a path longer than that, or one with a character that
// CP932 cannot hold (it would be stored as "?", and the painter would never
// find the file again).
struct StoredImagePath {
    std::string cp932;
    std::optional<std::string> refusal;
};
StoredImagePath ImagePathToStore(const std::string& utf8Path);

// The two clicks, in world and logical units.
struct ImageClicks {
    WorldPoint first;
    WorldPoint second;
    IntPoint firstLogical;
    IntPoint secondLogical;
};
// Left, bottom, right, top (world): a horizontal side (horizontal) runs from
// the first click along x to the second's x and the picture stands above it;
// a vertical side runs from the first click along y to the second's y and
// the picture lies right of it, its width worked out in logical units and
// taken back to the world x of that logical column on the view.
struct ImageRectangle {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};
ImageRectangle PlaceImageRectangle(const ViewState& view, const ImageClicks& c, IntSize pixels,
                                   bool horizontal);
