// The 75 x 75 pictures beside the fields of the distance dialogs, which show
// what each distance measures.
#pragma once

#include <QImage>

inline constexpr int kDistancePictureSize = 75;

// A door on a wall: its start distance from the corner and its length.
QImage FittingDistancePicture();
// An opening laid along two walls round a corner: its start distance on the
// first wall, the wall spanned and its length from that end wall's corner.
QImage OpeningDistancePicture();
