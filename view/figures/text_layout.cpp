/*
 * Turns a text's scaled height and width into a cell, and the cell into the font request that
 * carries it.
 */
#include "view/figures/text_layout.h"

#include "model/entity_record.h"
#include "view/state/view_coordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// LOGFONT's FIXED_PITCH.
constexpr std::uint8_t kFixedPitch = 1;

}  // namespace

TextCellSize TextCellSizeOf(int textStyle, int scaledHeight, int scaledWidth)
{
    // A height of 30 and width of 20 give a cell 30 high and 10 wide in style 0, but 40 by 20 in
    // any other style.
    if (textStyle == 0) return {scaledHeight, scaledWidth / 2};
    return {2 * scaledWidth, scaledWidth};
}

FontSpec TextFont(TextCellSize cell, int escapement, std::string_view faceName)
{
    FontSpec font;
    font.height = cell.height;
    font.width = cell.width;
    font.escapement = escapement;
    font.orientation = 0;
    font.weight = 0;  // the face's default weight
    font.charSet = kShiftJisCharset;
    font.pitchAndFamily = kFixedPitch;
    font.faceName = faceName.empty() ? std::string(kDefaultFontName) : std::string(faceName);
    return font;
}
