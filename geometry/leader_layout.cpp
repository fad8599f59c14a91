/*
 * Turns a stored number into a shape and places text and leader points from the end point, using
 * half the text height as the unit for gaps and half-width columns.
 */
#include "geometry/leader_layout.h"

#include "geometry/sjis_text.h"

LeaderShape LeaderShapeOf(int shape)
{
    switch (shape) {
        case 1:
            return LeaderShape::ShortTail;
        case 2:
            return LeaderShape::Underline;
        default:
            return LeaderShape::Bare;
    }
}

LeaderLayout LayOutLeader(Point2 target, Point2 end, LeaderShape shape, double height, std::string_view cp932)
{
    // Strictly greater, so a target straight above or below the end sends the text rightwards.
    const bool leftwards = target.x > end.x;
    const double half = height / 2.0;
    const double chars = double(CountSjisChars(cp932));
    const double columns = double(SjisTextColumns(cp932));
    // The text's width written to the left of a point, and the gap before it.
    const double textLeft = columns * half + half;

    LeaderLayout layout;
    layout.leader = {target, end};
    switch (shape) {
        case LeaderShape::Bare:
            // The width counts every character a full size wide, a half-width
            // one too.
            layout.text = {leftwards ? end.x - chars * height - half : end.x + half, end.y - half};
            break;
        case LeaderShape::ShortTail: {
            const Point2 tail{leftwards ? end.x - height : end.x + height, end.y};
            layout.leader.push_back(tail);
            layout.text = {leftwards ? tail.x - textLeft : tail.x + half, end.y - half};
            break;
        }
        case LeaderShape::Underline: {
            // With height 10 and 4 columns this is 25: rightwards from x = 50 the text fills 55 to
            // 75 and the line ends at 75; leftwards the text starts at 25, where the line ends.
            const double length = (columns + 1.0) * half;
            layout.leader.push_back({leftwards ? end.x - length : end.x + length, end.y});
            layout.text = {leftwards ? end.x - textLeft : end.x + half, end.y + half};
            break;
        }
    }
    return layout;
}
