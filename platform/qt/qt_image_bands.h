// A picture painted on every core: the image split into horizontal bands,
// each painted at once by a thread of its own through a device context of
// its own (its own QPainter, clip and state), clipped to its band.
//
// Each band paints on an image of the whole image's size, with the same
// origin and scroll position, and the figures that meet the band are drawn
// there whole, as on one context over the whole image; only the band's rows
// are taken back. The pixels are thus those of one context painting the
// whole image, provided the painting reads nothing that another band
// writes: the callers paint over data that stays unchanged while the bands
// run (the drawing, the view's state and indexes built beforehand).
//
// The threads are kept from one picture to the next (each keeps the fonts it
// has drawn with) and end when the application goes.
#pragma once

#include "platform/device_context.h"

#include <QImage>

#include <chrono>
#include <functional>

class QtDeviceContext;

// How many bands a repaint of a window is split into: one per core, at
// most kMostImageBands; the count forced by ForceImageBandCount when there
// is one.
inline constexpr int kMostImageBands = 16;
int ImageBandCount();
// Forces the band count (tests and benchmarks compare counts); 0 goes back
// to one per core.
void ForceImageBandCount(int count);
// The forced count; 0 when none is.
int ForcedImageBandCount();

// Paints image in `bands` bands (fewer where the image has fewer rows): runs
// paint once per band, the first on the calling thread and each other on a
// thread of its own, with a context over the image at scrollPosition
// clipped to the band, and returns when every band is done. One band is a
// plain context over the whole image, without a clip; so is an image with a
// device pixel ratio other than 1 (a scaled desktop), where Qt draws the
// parts of a figure cut by a clip in other pixels than the whole. An exception thrown
// by a band's paint is thrown again here once every band has ended.
// Returns the time the bands took, added up over them (the painting's cost
// on one thread, give or take).
std::chrono::nanoseconds PaintImageInBands(QImage& image, IntPoint scrollPosition, int bands,
                                           const std::function<void(QtDeviceContext&)>& paint);

// The band counts of the pictures of one window, painted again and again:
// one per core (ImageBandCount()), but one band after a picture at the same
// scale that cost less than the threads save (a close-up, scrolled or
// painted again); the forced count when there is one.
class ImageBandPlanner {
public:
    // Below this much painting, summed over the bands, waking the threads
    // and taking their bands back costs more than they save.
    static constexpr std::chrono::nanoseconds kBandsPayFrom = std::chrono::milliseconds(4);

    // PaintImageInBands in as many bands as pay; unitsPerPixel (the
    // drawing's units per pixel) tells the scales apart.
    void Paint(QImage& image, IntPoint scrollPosition, double unitsPerPixel,
               const std::function<void(QtDeviceContext&)>& paint);

private:
    double lastUnitsPerPixel_ = 0.0;
    std::chrono::nanoseconds lastWork_ = std::chrono::nanoseconds::max();
};
