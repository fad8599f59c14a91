// A picture painted on every core: the image split into horizontal bands,
// each painted at once by a thread of its own through a device context of
// its own (its own QPainter, clip and state), clipped to its band.
//
// Each band paints on an image of the whole image's size, with the same
// origin and scroll position, and each figure that meets the band is drawn
// there in the pixels one context over the whole image draws it in: cut to
// the band where Qt draws the same pixels cut or not, whole otherwise (wide
// segments, stretched images); only the band's rows are taken back. The pixels are thus those
// of one context painting the whole image, provided the painting reads
// nothing that another band writes: the callers paint over data that stays
// unchanged while the bands run (the drawing, the view's state and indexes
// built beforehand).
//
// Their contexts draw the one-pixel segments of a pen together
// (QtDeviceContext::DrawSegmentsTogether): the painting must not read or
// draw on the image through anything else while it runs.
//
// The threads are kept from one picture to the next (each keeps the fonts it
// has drawn with) and end when the application goes.
#pragma once

#include "platform/device_context.h"

#include <QImage>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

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
void PaintImageInBands(QImage& image, IntPoint scrollPosition, int bands,
                       const std::function<void(QtDeviceContext&)>& paint);
// The same in the bands from rows[i] to rows[i + 1] (ascending from 0 to
// the image's height); returns the processor time each band took.
std::vector<std::chrono::nanoseconds> PaintImageInBands(QImage& image, IntPoint scrollPosition,
                                                        std::span<const int> rows,
                                                        const std::function<void(QtDeviceContext&)>& paint);
// Paints the pixels of image within rect (device pixels) as one context
// over the whole image paints them, through a context clipped to rect, and
// leaves every other pixel as it is: a part of a picture painted anew. False,
// painting nothing, on an image with a device pixel ratio other than 1,
// where Qt lays out the parts of a figure cut by a clip otherwise: the
// caller paints the whole image then.
bool PaintImageRect(QImage& image, IntPoint scrollPosition, const IntRect& rect,
                    const std::function<void(QtDeviceContext&)>& paint);
// The rows of `bands` bands of equal height over `height` rows.
std::vector<int> EvenImageBandRows(int height, int bands);
// The rows of as many bands again, moved so that each band gets an equal
// share of what the bands between `rows` took (`took`, one per band), the
// cost taken as even over each band's rows; at least one row a band.
std::vector<int> BalancedImageBandRows(std::span<const int> rows,
                                       std::span<const std::chrono::nanoseconds> took);

// The band counts of the pictures of one window, painted again and again,
// chosen by what the pictures before at the same scale took, each at the
// count it was painted in: one band per core (ImageBandCount()) at first,
// then as many as were quickest. Where the bands did not get the processor
// time of their cores (the processor time they took together against the
// time the picture took: other work holds the cores, or waking the threads
// costs about what they save on a small picture) half as many are tried;
// so are fewer wherever fewer were quicker, and more wherever more were.
// A count that was slower is tried again now and then, as the machine may
// have changed. The forced count, when there is one, always.
class ImageBandPlanner {
public:
    // Bands that got less than this share of their cores' time try fewer.
    static constexpr double kBusyShare = 0.5;
    // A count below the quickest is tried again after as many pictures.
    static constexpr int kTriedAgainAfter = 16;

    // The band count of the next picture at the scale (the drawing's units
    // per pixel, which tell the scales apart), of at most `mostBands`.
    int BandsFor(double unitsPerPixel, int mostBands);
    // What a picture at the scale took in `bands` bands: the time from its
    // start to its end, and the processor time each band took.
    void Took(double unitsPerPixel, int bands, std::chrono::nanoseconds time,
              std::span<const std::chrono::nanoseconds> processor);

    // PaintImageInBands in as many bands as pay; unitsPerPixel (the
    // drawing's units per pixel) tells the scales apart. A light picture
    // (the caller knows it has few figures to draw) is painted on the
    // calling thread straight into the image, unless a count is forced:
    // waking the threads and copying the bands' rows would cost more than
    // the picture, and nothing is learnt from it.
    void Paint(QImage& image, IntPoint scrollPosition, double unitsPerPixel, bool light,
               const std::function<void(QtDeviceContext&)>& paint);
    // The band count of the last picture.
    int LastBands() const { return lastBands_; }

private:
    // The counts one scale may take: the most, halved down to one.
    static constexpr int kCounts = 5;  // kMostImageBands halved down to one
    // What the pictures at one scale took.
    struct Scale {
        double unitsPerPixel = 0.0;
        int mostBands = 0;
        int count = 0;  // the next picture's count, as an index: mostBands halved that many times
        // The time of the last picture at each count.
        std::array<std::optional<std::chrono::nanoseconds>, kCounts> took;
        int sinceTried = 0;     // pictures since a count above was tried again
        bool climbing = false;  // the count is above the last picture's
        // The rows of the last picture in bands and what each band took:
        // the drawing rarely fills the window evenly (at fit-all it leaves
        // margins), and the picture takes as long as its slowest band.
        std::vector<int> rows;
        std::vector<std::chrono::nanoseconds> bandsTook;
    };
    // The scale's memory, made (in place of the one used longest ago) at
    // the count the last picture took: a zoom goes to and fro between a
    // few scales, each of which keeps what it learnt.
    Scale& ScaleOf(double unitsPerPixel, int mostBands);
    static int CountAt(const Scale& scale, int index);

    static constexpr std::size_t kScales = 4;
    std::array<Scale, kScales> scales_;
    std::array<std::uint64_t, kScales> used_{};  // when each was last used
    std::uint64_t pictures_ = 0;
    int lastBands_ = 0;
};
