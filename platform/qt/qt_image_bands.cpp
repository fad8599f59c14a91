#include "platform/qt/qt_image_bands.h"

#include "platform/qt/qt_device_context.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_forcedBands{0};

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
    // window's worth of pixels for each band of each picture, and the first
    // touch of every page, cost more than painting a band of a close-up).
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

}  // namespace

int ImageBandCount()
{
    if (const int forced = ForcedImageBandCount()) return forced;
    return std::clamp(QThread::idealThreadCount(), 1, kMostImageBands);
}

int ForcedImageBandCount()
{
    return g_forcedBands.load();
}

void ForceImageBandCount(int count)
{
    g_forcedBands.store(std::clamp(count, 0, kMostImageBands));
}

void PaintImageInBands(QImage& image, IntPoint scrollPosition, int bands,
                       const std::function<void(QtDeviceContext&)>& paint)
{
    // On a scaled desktop Qt lays a figure's pixels out differently where a
    // clip cuts it: such a picture is painted whole.
    const bool scaled = image.devicePixelRatio() != 1.0;
    const int width = image.width();
    const int height = image.height();
    bands = scaled ? 1 : std::clamp(bands, 1, std::max(1, height));
    if (bands == 1 || image.isNull()) {
        QtDeviceContext dc(image, scrollPosition);
        paint(dc);
        return;
    }
    // Each band draws on an image of its own, with the band's rows of the
    // image, and only those rows are taken back: a figure that crosses the
    // band is drawn whole there (Qt puts the pixels of a wide line where a
    // clip cuts it otherwise than without the cut), so that the band's rows
    // come out as on one context over the whole image.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto rowOf = [&](int band) {
        return band == bands ? height : int(std::int64_t(height) * band / bands);
    };
    BandThreads& threads = Threads();
    threads.Run(bands, [&](int band) {
        const int top = rowOf(band), bottom = rowOf(band + 1);
        if (top >= bottom) return;
        QImage& part = threads.PartImage(band, image);
        if (part.isNull() || part.bytesPerLine() != stride) throw std::bad_alloc();
        const std::size_t bytes = std::size_t(stride) * std::size_t(bottom - top);
        std::memcpy(part.bits() + stride * top, bits + stride * top, bytes);
        {
            QtDeviceContext dc(part, scrollPosition);
            dc.IntersectClipRect({scrollPosition.x, scrollPosition.y + top, scrollPosition.x + width,
                                  scrollPosition.y + bottom});
            dc.DrawFiguresWhole();
            paint(dc);
        }
        std::memcpy(bits + stride * top, part.constBits() + stride * top, bytes);
    });
}

void ImageBandPlanner::Paint(QImage& image, IntPoint scrollPosition, double unitsPerPixel,
                             const std::function<void(QtDeviceContext&)>& paint)
{
    using Clock = std::chrono::steady_clock;
    if (unitsPerPixel != unitsPerPixel_) {
        // A picture at another scale may cost anything: bands, which lose
        // little on a small picture and save much on a large one.
        unitsPerPixel_ = unitsPerPixel;
        inBands_.reset();
        onOneThread_.reset();
    }
    const bool oneThread =
        inBands_ && *inBands_ < kOneThreadTriedBelow && (!onOneThread_ || *onOneThread_ <= *inBands_);
    const int forced = ForcedImageBandCount();
    const int bands = forced > 0 ? forced : oneThread ? 1 : ImageBandCount();
    const Clock::time_point start = Clock::now();
    PaintImageInBands(image, scrollPosition, bands, paint);
    const std::chrono::nanoseconds took = Clock::now() - start;
    if (forced == 0) (bands == 1 ? onOneThread_ : inBands_) = took;
}
