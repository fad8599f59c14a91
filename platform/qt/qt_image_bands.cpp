#include "platform/qt/qt_image_bands.h"

#include "platform/freed_memory.h"
#include "platform/qt/qt_device_context.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <span>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<int> g_forcedBands{0};

int OnePerCore()
{
    return std::clamp(QThread::idealThreadCount(), 1, kMostImageBands);
}

// The processor time of the calling thread: what a band cost, whether or
// not its thread waited for a core.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
    }
};

// Hands the pages between from and to back to the system, as far as they
// lie wholly within; they read as zeros when next touched.
void ForgetPages(uchar* from, uchar* to)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (std::uintptr_t(from) + page - 1) / page * page;
    const std::uintptr_t end = std::uintptr_t(to) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

// A band's image holds nothing a picture reads again once its band's rows
// are taken back: its pages go back to the system, or every band would keep
// its rows, and the rows that figures drawn whole spilled onto, from
// one picture to the next (a window's worth of memory and more in all).
void ForgetPixels(QImage& part)
{
    uchar* const bits = part.bits();
    ForgetPages(bits, bits + part.sizeInBytes());
}

// Once a picture has emptied a cache of fonts or texts on any thread (a
// fit-all of thousands of different texts), the memory they held goes back
// to the system: each band's thread keeps what it freed in a heap of its
// own.
void HandBackFreedCaches()
{
    if (QtDeviceContext::TakeCachesEmptied()) ReleaseFreedMemory();
}

// Threads that run the bands of one picture after another; the band 0 runs
// on the caller's thread.
class BandThreads {
public:
    ~BandThreads() { Stop(); }

    // Runs task(0) here and task(1) .. task(count - 1) each on a thread of
    // its own; returns when all have ended, throwing again the first
    // exception any of them threw.
    void Run(int count, const std::function<void(int)>& task)
    {
        const std::lock_guard<std::mutex> oneAtATime(run_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            while (int(threads_.size()) < count - 1) {
                const int index = int(threads_.size()) + 1;
                threads_.emplace_back([this, index] { Work(index); });
            }
            if (int(parts_.size()) < count) parts_.resize(std::size_t(count));
            task_ = &task;
            count_ = count;
            unfinished_ = count - 1;
            failure_ = nullptr;
            ++round_;
        }
        wake_.notify_all();
        RunTask(task, 0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return unfinished_ == 0; });
        task_ = nullptr;
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

    // The image band `band` paints on while Run runs: one of the size and
    // format of `like`, kept from one picture to the next (allocating a
    // window's worth of pixels for each band of each picture costs more
    // than painting a band of a close-up). Its pages are forgotten after
    // each picture: only the band's rows, and the rows the figures drawn
    // whole reach, are touched again by the next.
    QImage& PartImage(int band, const QImage& like)
    {
        QImage& part = parts_[std::size_t(band)];
        if (part.size() != like.size() || part.format() != like.format() ||
            part.bytesPerLine() != like.bytesPerLine()) {
            part = QImage();  // the old pixels go before the new come
            part = QImage(like.size(), like.format());
        }
        part.setDotsPerMeterX(like.dotsPerMeterX());
        part.setDotsPerMeterY(like.dotsPerMeterY());
        if (like.colorCount() > 0) part.setColorTable(like.colorTable());
        return part;
    }

    void Stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        stopping_ = false;
    }

private:
    void Work(int index)
    {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* task = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
                if (stopping_) return;
                seen = round_;
                if (index >= count_) continue;
                task = task_;
            }
            RunTask(*task, index);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                --unfinished_;
            }
            done_.notify_one();
        }
    }

    void RunTask(const std::function<void(int)>& task, int index)
    {
        try {
            task(index);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
    }

    std::mutex run_;  // one picture at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    std::vector<QImage> parts_;  // by band; each touched only by its band's thread
    const std::function<void(int)>* task_ = nullptr;
    std::uint64_t round_ = 0;
    int count_ = 0;
    int unfinished_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

// The threads end when the application goes, while Qt's fonts that they
// keep can still be let go. Never destroyed otherwise: a static destroyed
// after main would join threads Qt no longer knows.
BandThreads& Threads()
{
    static std::mutex mutex;
    static BandThreads* threads = nullptr;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!threads) {
        threads = new BandThreads;
        qAddPostRoutine([] {
            const std::lock_guard<std::mutex> lock(mutex);
            delete std::exchange(threads, nullptr);
        });
    }
    return *threads;
}

// Paints the image within `pixels` on `part` (an image of its size and
// format) and takes those pixels back: figures that meet them are drawn
// whole there where Qt puts a figure's pixels otherwise when a clip cuts it
// (a wide segment, a stretched image), so that they come out as on one
// context over the whole image, and what they spill beyond is not taken.
// The part's pages go back to the system afterwards unless `keepPages`.
void PaintPart(QImage& image, QImage& part, IntPoint scrollPosition, const IntRect& pixels,
               const std::function<void(QtDeviceContext&)>& paint, bool keepPages = false)
{
    const qsizetype stride = image.bytesPerLine();
    if (part.isNull() || part.bytesPerLine() != stride) throw std::bad_alloc();
    const int top = pixels.top, bottom = pixels.bottom;
    std::memcpy(part.bits() + stride * top, image.constBits() + stride * top,
                std::size_t(stride) * std::size_t(bottom - top));
    {
        QtDeviceContext dc(part, scrollPosition);
        dc.IntersectClipRect({scrollPosition.x + pixels.left, scrollPosition.y + top,
                              scrollPosition.x + pixels.right, scrollPosition.y + bottom});
        dc.DrawAsIfUnclipped();
        dc.DrawSegmentsTogether();
        paint(dc);
    }
    const qsizetype bytesPerPixel = image.depth() / 8;
    const qsizetype from = bytesPerPixel * pixels.left;
    const std::size_t bytes = std::size_t(bytesPerPixel * (pixels.right - pixels.left));
    uchar* const bits = image.bits();
    for (int row = top; row < bottom; ++row)
        std::memcpy(bits + stride * row + from, part.constBits() + stride * row + from, bytes);
    if (!keepPages) ForgetPixels(part);
}

}  // namespace

int ImageBandCount()
{
    if (const int forced = ForcedImageBandCount()) return forced;
    return OnePerCore();
}

int ForcedImageBandCount()
{
    return g_forcedBands.load();
}

void ForceImageBandCount(int count)
{
    g_forcedBands.store(std::clamp(count, 0, kMostImageBands));
}

std::vector<int> EvenImageBandRows(int height, int bands)
{
    bands = std::clamp(bands, 1, std::max(1, height));
    std::vector<int> rows(std::size_t(bands) + 1);
    for (int band = 0; band <= bands; ++band)
        rows[std::size_t(band)] = int(std::int64_t(height) * band / bands);
    return rows;
}

std::vector<int> BalancedImageBandRows(std::span<const int> rows,
                                       std::span<const std::chrono::nanoseconds> took)
{
    const int bands = int(took.size());
    const int height = rows.back();
    double total = 0.0;
    for (const std::chrono::nanoseconds t : took) total += double(t.count());
    if (!(total > 0.0) || int(rows.size()) != bands + 1) return EvenImageBandRows(height, bands);
    // The cost of a row taken as even within each band: the new rows split
    // the cost of the rows before into equal parts.
    std::vector<int> balanced(rows.size());
    balanced.back() = height;
    int band = 0;
    double before = 0.0;  // the cost of the bands before `band`
    for (int k = 1; k < bands; ++k) {
        const double wanted = total * k / bands;
        while (band + 1 < bands && before + double(took[std::size_t(band)].count()) <= wanted)
            before += double(took[std::size_t(band++)].count());
        const double cost = std::max(1.0, double(took[std::size_t(band)].count()));
        const double share = std::clamp((wanted - before) / cost, 0.0, 1.0);
        const int from = rows[std::size_t(band)], to = rows[std::size_t(band) + 1];
        const int row = from + int(std::lround(share * (to - from)));
        // At least a row for every band.
        balanced[std::size_t(k)] = std::clamp(row, balanced[std::size_t(k) - 1] + 1, height - (bands - k));
    }
    return balanced;
}

void PaintImageInBands(QImage& image, IntPoint scrollPosition, int bands,
                       const std::function<void(QtDeviceContext&)>& paint)
{
    PaintImageInBands(image, scrollPosition, EvenImageBandRows(image.height(), bands), paint);
}

std::vector<std::chrono::nanoseconds> PaintImageInBands(QImage& image, IntPoint scrollPosition,
                                                        std::span<const int> rows,
                                                        const std::function<void(QtDeviceContext&)>& paint)
{
    const int bands = int(rows.size()) - 1;
    std::vector<std::chrono::nanoseconds> took(std::size_t(std::max(bands, 1)));
    // On a scaled desktop Qt lays a figure's pixels out differently where a
    // clip cuts it: such a picture is painted whole.
    if (bands <= 1 || image.isNull() || image.devicePixelRatio() != 1.0) {
        const ThreadCpuClock::time_point start = ThreadCpuClock::now();
        QtDeviceContext dc(image, scrollPosition);
        dc.DrawSegmentsTogether();
        paint(dc);
        took.front() = ThreadCpuClock::now() - start;
        HandBackFreedCaches();
        return took;
    }
    const int width = image.width();
    BandThreads& threads = Threads();
    threads.Run(bands, [&](int band) {
        const ThreadCpuClock::time_point start = ThreadCpuClock::now();
        const int top = rows[std::size_t(band)], bottom = rows[std::size_t(band) + 1];
        if (top >= bottom) return;
        PaintPart(image, threads.PartImage(band, image), scrollPosition, {0, top, width, bottom}, paint);
        took[std::size_t(band)] = ThreadCpuClock::now() - start;
    });
    HandBackFreedCaches();
    return took;
}

int ImageBandPlanner::CountAt(const Scale& scale, int index)
{
    return std::max(1, scale.mostBands >> index);
}

ImageBandPlanner::Scale& ImageBandPlanner::ScaleOf(double unitsPerPixel, int mostBands)
{
    mostBands = std::clamp(mostBands, 1, kMostImageBands);
    ++pictures_;
    std::size_t found = kScales, oldest = 0;
    for (std::size_t i = 0; i < kScales; ++i) {
        if (used_[i] != 0 && scales_[i].unitsPerPixel == unitsPerPixel && scales_[i].mostBands == mostBands)
            found = i;
        if (used_[i] < used_[oldest]) oldest = i;
    }
    if (found == kScales) {
        // A picture at another scale may cost anything; the machine is as
        // busy as the last picture found it: first the same share of the
        // cores as that took.
        const int lastCount =
            lastBands_ > 0 ? std::bit_width(unsigned(std::max(1, mostBands / lastBands_))) - 1 : 0;
        found = oldest;
        scales_[found] =
            Scale{unitsPerPixel, mostBands, std::clamp(lastCount, 0, kCounts - 1), {}, 0, {}, {}, {}};
    }
    used_[found] = pictures_;
    return scales_[found];
}

int ImageBandPlanner::BandsFor(double unitsPerPixel, int mostBands)
{
    const Scale& scale = ScaleOf(unitsPerPixel, mostBands);
    return CountAt(scale, scale.count);
}

void ImageBandPlanner::Took(double unitsPerPixel, int bands, std::chrono::nanoseconds time,
                            std::span<const std::chrono::nanoseconds> processor)
{
    lastBands_ = bands;
    Scale* found = nullptr;
    for (std::size_t i = 0; i < kScales; ++i)
        if (used_[i] != 0 && scales_[i].unitsPerPixel == unitsPerPixel) found = &scales_[i];
    if (!found || time.count() <= 0) return;
    Scale& scale = *found;
    int count = 0;
    while (count + 1 < kCounts && CountAt(scale, count) > bands) ++count;
    if (CountAt(scale, count) != bands) return;  // a forced count the scale does not take
    scale.took[std::size_t(count)] = time;
    std::chrono::nanoseconds together{0};
    for (const std::chrono::nanoseconds t : processor) together += t;
    // The cores' worth of processor time the bands got while the picture took.
    const double got = double(together.count()) / double(time.count());
    const bool starved = got < kBusyShare * bands;
    const auto other = [&](int index) {
        return index >= 0 && index < kCounts && CountAt(scale, index) != bands;
    };
    const auto quicker = [&](int index) {
        return other(index) && scale.took[std::size_t(index)] && *scale.took[std::size_t(index)] < time;
    };
    const auto untried = [&](int index) { return other(index) && !scale.took[std::size_t(index)]; };
    int next = count;
    if (scale.climbing && other(count - 1) && count + 1 < kCounts && scale.took[std::size_t(count + 1)] &&
        time < *scale.took[std::size_t(count + 1)]) {
        // Tried again, more bands were quicker than they were: the machine
        // has cores to spare again, and more still may pay.
        next = count - 1;
    } else if (quicker(count + 1)) {
        next = count + 1;
    } else if (quicker(count - 1)) {
        next = count - 1;
    } else if (untried(count + 1) && starved) {
        next = count + 1;
    } else if (untried(count - 1) && !starved) {
        next = count - 1;
    } else if (other(count - 1) && ++scale.sinceTried >= kTriedAgainAfter) {
        // More bands were slower when last tried: the machine may have
        // changed since.
        next = count - 1;
    }
    scale.climbing = next < count;
    if (next != count) scale.sinceTried = 0;
    scale.count = next;
}

bool PaintImageRect(QImage& image, IntPoint scrollPosition, const IntRect& rect,
                    const std::function<void(QtDeviceContext&)>& paint)
{
    const IntRect pixels{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, image.width()),
                         std::min(rect.bottom, image.height())};
    if (image.isNull() || image.devicePixelRatio() != 1.0) return false;
    if (pixels.left >= pixels.right || pixels.top >= pixels.bottom) return true;
    BandThreads& threads = Threads();
    // One scratch image, whose pages stay: edits repaint their parts one
    // after another, and pages handed back would be faulted in again by
    // each (on a virtual machine that cost several times the painting).
    threads.Run(
        1, [&](int) { PaintPart(image, threads.PartImage(0, image), scrollPosition, pixels, paint, true); });
    HandBackFreedCaches();
    return true;
}

void ImageBandPlanner::Paint(QImage& image, IntPoint scrollPosition, double unitsPerPixel, bool light,
                             const std::function<void(QtDeviceContext&)>& paint)
{
    using Clock = std::chrono::steady_clock;
    const int forced = ForcedImageBandCount();
    if (light && forced == 0) {
        const std::array<int, 2> whole{0, image.height()};
        PaintImageInBands(image, scrollPosition, whole, paint);
        lastBands_ = 1;
        return;
    }
    Scale& scale = ScaleOf(unitsPerPixel, OnePerCore());
    const int bands = forced > 0 ? forced : CountAt(scale, scale.count);
    // The rows split as the bands before at this scale took, where they
    // were as many over an image as high.
    const bool again = bands > 1 && scale.rows.size() == std::size_t(bands) + 1 &&
                       scale.bandsTook.size() == std::size_t(bands) && scale.rows.back() == image.height();
    const std::vector<int> rows =
        again ? BalancedImageBandRows(scale.rows, scale.bandsTook) : EvenImageBandRows(image.height(), bands);
    const Clock::time_point start = Clock::now();
    const std::vector<std::chrono::nanoseconds> took = PaintImageInBands(image, scrollPosition, rows, paint);
    const std::chrono::nanoseconds elapsed = Clock::now() - start;
    if (took.size() + 1 == rows.size() && took.size() > 1) {
        scale.rows = rows;
        scale.bandsTook = took;
    }
    if (forced > 0) {
        lastBands_ = int(took.size());
        return;
    }
    Took(unitsPerPixel, int(took.size()), elapsed, took);
}
