// Saving to and opening from disk: a save replaces the file only when it
// succeeds, and every failure comes with a message.
#include "formats/binary_file_io.h"
#include "formats/native/native_drawing_file.h"
#include "formats/native/native_fixture_file.h"
#include "formats/native/native_sample_drawing.h"
#include "formats/native/relaid_drawing.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "support/bytes_read.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <system_error>
#include <thread>

namespace {

const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::size_t FilesIn(const std::filesystem::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A drawing of its module record alone.
EntityList& ModuleOnly()
{
    static EntityList list;
    if (!list.first()) native_sample::AddTop(list, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
    return list;
}

std::vector<std::uint8_t> ModuleOnlyBytes()
{
    return WriteNativeDrawing({}, ModuleOnly().first()).value();
}

std::filesystem::perms PermissionsOf(const std::filesystem::path& file)
{
    return std::filesystem::status(file).permissions();
}

TEST(NativeDrawingFileIo, SavedFileOpensAgain)
{
    TempFolder folder;
    const auto file = folder.Path() / "図面.qnd";
    EntityList list;
    native_sample::BuildElements(list);
    const DrawingHeaderBlock header = native_sample::Header();

    const NativeSaveResult saved = SaveNativeDrawingFile(file, header, list.first());
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(ReadBytes(file), WriteNativeDrawing(header, list.first()).value());
    EXPECT_EQ(FilesIn(folder.Path()), 1u);  // no temporary file left behind

    // Saving again replaces the file.
    EntityList moduleOnly;
    native_sample::AddTop(moduleOnly, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
    ASSERT_TRUE(SaveNativeDrawingFile(file, header, moduleOnly.first()).ok);
    const NativeDecodeResult loaded = LoadNativeDrawingFile(file);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_EQ(loaded.drawing.elements.size(), 1u);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(NativeDrawingFileIo, FailedSaveKeepsThePreviousFile)
{
    TempFolder folder;
    const auto file = folder.Path() / "plan.qnd";
    const std::vector<std::uint8_t> previous = {1, 2, 3};
    WriteBytes(file, previous);

    const NativeSaveResult empty = SaveNativeDrawingFile(file, {}, nullptr);
    EXPECT_FALSE(empty.ok);
    EXPECT_TRUE(StartsWith(empty.message, kWriteFailed)) << empty.message;
    EXPECT_EQ(ReadBytes(file), previous);

    // A folder of that name cannot be replaced by the file.
    EntityList list;
    native_sample::AddTop(list, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
    const auto occupied = folder.Path() / "folder.qnd";
    std::filesystem::create_directories(occupied / "inside");
    const NativeSaveResult blocked = SaveNativeDrawingFile(occupied, {}, list.first());
    EXPECT_FALSE(blocked.ok);
    EXPECT_TRUE(StartsWith(blocked.message, kWriteFailed)) << blocked.message;
    EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
    EXPECT_EQ(FilesIn(folder.Path()), 2u);

    const NativeSaveResult nowhere =
        SaveNativeDrawingFile(folder.Path() / "missing" / "a.qnd", {}, list.first());
    EXPECT_FALSE(nowhere.ok);
    EXPECT_TRUE(StartsWith(nowhere.message, kWriteFailed)) << nowhere.message;
}

TEST(NativeDrawingFileIo, FilesThatCannotBeReadGiveAMessage)
{
    TempFolder folder;
    struct Case {
        std::filesystem::path path;
        DrawingSource source;
        const char* message;
    };
    WriteBytes(folder.Path() / "plan.qnd", ModuleOnlyBytes());
    // Opening a named pipe must not wait for a writer that may never come.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.qnd").c_str(), 0600), 0) << std::strerror(errno);
    constexpr DrawingSource kChosen = DrawingSource::ChosenFile;
    const Case cases[] = {
        {folder.Path() / "missing.qnd", kChosen, "ファイルが見つかりません。"},
        {folder.Path(), kChosen, "ファイルではなくフォルダーです。"},
        {folder.Path() / "plan.qnd" / "inside.qnd", kChosen, "ファイルが見つかりません。"},
        {folder.Path() / (Repeated("図", 84) + "abcd"), kChosen, "ファイル名が長すぎます。"},
        // A chosen file must be a regular one; the command line reads a pipe.
        {folder.Path() / "pipe.qnd", kChosen, "通常のファイルではありません。"},
        {"/dev/zero", kChosen, "通常のファイルではありません。"},
        {folder.Path() / "pipe.qnd", DrawingSource::CommandLine,
         "Quendol2 の図面ファイル（.qnd）ではありません。"},
    };
    for (const Case& c : cases) {
        const NativeDecodeResult result = LoadNativeDrawingFile(c.path, c.source);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message) << c.path;
    }
}

// The largest resident size the process has had, in kilobytes.
long PeakResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(NativeDrawingFileIo, FileTooLongForADrawingIsRefusedUnread)
{
    TempFolder folder;
    const auto file = folder.Path() / "huge.qnd";
    WriteBytes(file, ModuleOnlyBytes());
    // A sparse 3 GB file behind a good header: it takes no room on the disk.
    std::filesystem::resize_file(file, std::uintmax_t{3} << 30);

    const long before = PeakResidentKilobytes();
    const NativeDecodeResult result = LoadNativeDrawingFile(file);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "ファイルが大きすぎます。");
    // Reading the body before refusing it would have taken gigabytes.
    EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024);
}

// A drawing is read no further than its records reach: what follows it in
// the file (here 2 GB of zeros, sparse on the disk) is never read, nor read
// ahead into.
TEST(NativeDrawingFileIo, FileIsReadNoFurtherThanTheDrawingReaches)
{
    TempFolder folder;
    const auto file = folder.Path() / "padded.qnd";
    EntityList list;
    native_sample::BuildElements(list);
    const std::vector<std::uint8_t> bytes = WriteNativeDrawing(native_sample::Header(), list.first()).value();
    WriteBytes(file, bytes);
    std::filesystem::resize_file(file, std::uintmax_t{2047} << 20);

    const std::uint64_t before = BytesReadSoFar();
    const CheckedNativeDrawing checked = LoadCheckedNativeDrawingFile(file);
    const std::uint64_t read = BytesReadSoFar() - before;
    ASSERT_TRUE(checked.ok) << checked.message;
    // The drawing's bytes, and the few of the system's count itself.
    EXPECT_LE(read, bytes.size() + 1024);
    // Header and index, record table, blocks: the drawing's bytes.
    std::vector<std::uint8_t> held;
    for (const FilePiece& piece : checked.pieces) {
        EXPECT_EQ(piece.at, held.size());
        held.insert(held.end(), piece.bytes.begin(), piece.bytes.end());
    }
    EXPECT_EQ(checked.pieces.size(), 3u);
    EXPECT_EQ(held, bytes);
    EXPECT_EQ(LoadNativeDrawingFile(file).drawing.elements.size(),
              DecodeNativeDrawing(bytes).drawing.elements.size());
}

// Writes the file, sparse on the disk between its start and what lies far
// out, and gives it `size` bytes in all.
void WriteFarFile(const std::filesystem::path& file, const native_fixture::FarFile& far, std::uint64_t size)
{
    WriteBytes(file, far.start);
    std::filesystem::resize_file(file, far.far);
    std::ofstream(file, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(far.moved.data()),
               static_cast<std::streamsize>(far.moved.size()));
    std::filesystem::resize_file(file, size);
}

std::uint64_t BytesHeld(const CheckedNativeDrawing& checked)
{
    std::uint64_t held = 0;
    for (const FilePiece& piece : checked.pieces) held += piece.bytes.size();
    return held;
}

// The seven elements of the fixture, its text and leader text among them.
void ExpectSevenElements(CheckedNativeDrawing&& checked)
{
    EntityList list;
    SnapPointList snapPoints;
    EXPECT_EQ(AppendNativeDrawing(std::move(checked), list, snapPoints), 0u);
    std::vector<const EntityRecord*> read;
    for (const EntityRecord* e = list.first(); e; e = e->next) read.push_back(e);
    ASSERT_EQ(read.size(), 7u);
    EXPECT_EQ(read[0]->text, "ABCDE");
    EXPECT_EQ(read[0]->fontName, "F");
    EXPECT_EQ(read[1]->text, "ab");
    EXPECT_EQ(read[5]->values, (std::vector<float>{1, 2, 3, 4}));
}

// Blocks or a record table far out in the file (here near 2 GB, sparse on
// the disk) are read at their offsets: the bytes between are never read,
// and what the open holds is the drawing's own bytes.
TEST(NativeDrawingFileIo, FarBlocksAreReadAtTheirOffsets)
{
    constexpr std::uint32_t kFar = (std::uint32_t{1} << 31) - 4096;
    const std::pair<const char*, native_fixture::FarFile> cases[] = {
        {"text blocks far out", native_fixture::TextBlocksAt(kFar)},
        {"record table and blocks far out", native_fixture::RecordTableAt(kFar)},
    };
    TempFolder folder;
    const auto file = folder.Path() / "far.qnd";
    for (const auto& [what, far] : cases) {
        SCOPED_TRACE(what);
        WriteFarFile(file, far, std::numeric_limits<std::int32_t>::max());

        const std::uint64_t before = BytesReadSoFar();
        CheckedNativeDrawing checked = LoadCheckedNativeDrawingFile(file);
        const std::uint64_t read = BytesReadSoFar() - before;
        ASSERT_TRUE(checked.ok) << checked.message;
        EXPECT_LE(read, native_fixture::kFileSize + 1024);
        EXPECT_LE(BytesHeld(checked), native_fixture::kFileSize);
        ExpectSevenElements(std::move(checked));
    }
}

// Sends bytes through the pipe.
using Send = std::function<void(std::span<const std::uint8_t>)>;

// Opens with `load`, as a file named on the command line, what `feed` sends
// through a pipe. The writer keeps the pipe open until the read is done:
// reading past the drawing would wait for ever (the test then fails by its
// time-out).
template <typename Load>
auto ThroughAPipe(const std::function<void(const Send&)>& feed, Load load)
{
    int ends[2];
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::atomic<bool> done = false;
    std::thread writer([&] {
        feed([&](std::span<const std::uint8_t> bytes) {
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t wrote = ::write(ends[1], bytes.data() + sent, bytes.size() - sent);
                if (wrote <= 0) return;
                sent += static_cast<std::size_t>(wrote);
            }
        });
        done.wait(false);
        ::close(ends[1]);
    });
    auto result = load("/proc/self/fd/" + std::to_string(ends[0]), DrawingSource::CommandLine);
    done = true;
    done.notify_one();
    // What a refused read left in the pipe, for the writer to finish.
    for (char rest[4096]; ::read(ends[0], rest, sizeof rest) > 0;) {
    }
    writer.join();
    ::close(ends[0]);
    return result;
}

// A pipe cannot go back: it is read forward, and the bytes between what the
// drawing needs are dropped as they pass.
TEST(NativeDrawingFileIo, FarBlocksComeThroughAPipeKeepingOnlyTheDrawing)
{
    constexpr std::uint32_t kFar = 64 << 20;
    const std::pair<const char*, native_fixture::FarFile> cases[] = {
        {"text blocks far out", native_fixture::TextBlocksAt(kFar)},
        {"record table and blocks far out", native_fixture::RecordTableAt(kFar)},
    };
    for (const auto& [what, far] : cases) {
        SCOPED_TRACE(what);
        CheckedNativeDrawing checked = ThroughAPipe(
            [&far = far](const Send& send) {
                send(far.start);
                const std::vector<std::uint8_t> zeros(1 << 16);
                for (std::uint64_t at = far.start.size(); at < far.far;) {
                    const std::size_t length =
                        static_cast<std::size_t>(std::min<std::uint64_t>(zeros.size(), far.far - at));
                    send({zeros.data(), length});
                    at += length;
                }
                send(far.moved);
            },
            LoadCheckedNativeDrawingFile);
        ASSERT_TRUE(checked.ok) << checked.message;
        EXPECT_LE(BytesHeld(checked), native_fixture::kFileSize);
        ExpectSevenElements(std::move(checked));
    }
}

TEST(NativeDrawingFileIo, DrawingComesThroughAPipe)
{
    EntityList list;
    native_sample::BuildElements(list);
    const std::vector<std::uint8_t> bytes = WriteNativeDrawing(native_sample::Header(), list.first()).value();
    // The pipe is fed a little at a time while it is read, then past the
    // drawing.
    const NativeDecodeResult result = ThroughAPipe(
        [&](const Send& send) {
            for (std::size_t done = 0; done < bytes.size(); done += 100)
                send(std::span(bytes).subspan(done, std::min<std::size_t>(bytes.size() - done, 100)));
            send(std::vector<std::uint8_t>{'t', 'a', 'i', 'l'});
        },
        LoadNativeDrawingFile);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.drawing.elements.size(), DecodeNativeDrawing(bytes).drawing.elements.size());
}

// A pipe cannot go back to the bytes it has passed: it takes a drawing whose
// blocks all lie behind its record table, in any order, and refuses one whose
// blocks lie before the table, which it reads first, saying why.
TEST(NativeDrawingFileIo, APipeTakesBlocksBehindTheRecordTableOnly)
{
    using native_fixture::DataOrder, native_fixture::TablePlace;
    EntityList list;
    native_sample::BuildElements(list);
    const std::vector<std::uint8_t> written =
        WriteNativeDrawing(native_sample::Header(), list.first()).value();
    struct Case {
        const char* what;
        TablePlace place;
        DataOrder order;
        const char* refusal;  // null when it opens
    };
    const Case cases[] = {
        {"data reversed behind the table", TablePlace::First, DataOrder::Reversed, nullptr},
        {"table behind the data", TablePlace::Last, DataOrder::AsWritten,
         "要素のデータが要素の表より前にあるため、パイプからは読めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const native_fixture::Bytes relaid = native_fixture::Relaid(written, c.place, c.order);
        CheckedNativeDrawing checked =
            ThroughAPipe([&](const Send& send) { send(relaid.data); }, LoadCheckedNativeDrawingFile);
        if (c.refusal) {
            EXPECT_FALSE(checked.ok);
            EXPECT_EQ(checked.message, c.refusal);
        } else {
            ASSERT_TRUE(checked.ok) << checked.message;
            EXPECT_EQ(native_fixture::WrittenAgain(std::move(checked)), written);
        }
    }
}

// A damaged drawing whose text names a block of nearly 2 GB in a file of a
// few hundred bytes: reading it reserves room for what the file holds, never
// for what a record asks.
TEST(NativeDrawingFileIo, ReadingReservesWhatTheFileHoldsNotWhatARecordAsks)
{
    TempFolder folder;
    const auto file = folder.Path() / "damaged.qnd";
    native_fixture::Bytes damaged(0);
    damaged.data = native_fixture::SevenRecordFile();
    damaged.I32(native_fixture::R0 + 20, 0x7FFFFF00);
    WriteBytes(file, damaged.data);

    ReadableFile f(file);
    std::size_t largest = 0;
    const CheckedNativeDrawing checked =
        CheckNativeDrawing([&](std::uint64_t at, std::uint64_t length, std::vector<std::uint8_t>& bytes) {
            const int error = f.ReadAt(at, bytes, bytes.size() + static_cast<std::size_t>(length));
            largest = std::max(largest, bytes.capacity());
            return error;
        });
    EXPECT_EQ(checked.message, "要素 1：ファイルが途中で切れています。");
    EXPECT_LE(largest, native_fixture::kFileSize);
}

// What a save meets in the folder, and what it must leave there. Tests run as
// root in CI, for whom the system lets every file be written: the read-only
// case holds there because a save decides by the file's write bits as well.
struct SaveCase {
    const char* what;
    // Lays out the folder; gives the path to save to.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
    // The reason after the save message; null when the save succeeds.
    const char* reason;
    std::function<void(const std::filesystem::path& folder, const std::filesystem::path& saved)> check;
};

const std::vector<std::uint8_t> kPrevious = {1, 2, 3};

// A save that the system kills, in a child process, once it has written the
// first 100 bytes of the file: the child ends by SIGXFSZ in mid-write.
void SaveKilledInMidWrite(const std::filesystem::path& file)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        EntityList list;
        native_sample::BuildElements(list);
        SaveNativeDrawingFile(file, native_sample::Header(), list.first());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

TEST(NativeDrawingFileIo, SaveReplacesOnlyWhatItMay)
{
    const std::string longName = Repeated("図", 80) + ".qnd";
    ASSERT_EQ(longName.size(), 244u);
    const SaveCase cases[] = {
        {"a read-only file",
         [](const auto& folder) {
             WriteBytes(folder / "plan.qnd", kPrevious);
             std::filesystem::permissions(folder / "plan.qnd", std::filesystem::perms(0444));
             return folder / "plan.qnd";
         },
         "書き込む権限がありません。",
         [](const auto& folder, const auto& saved) {
             EXPECT_EQ(ReadBytes(saved), kPrevious);
             EXPECT_EQ(PermissionsOf(saved), std::filesystem::perms(0444));
             EXPECT_EQ(FilesIn(folder), 1u);
         }},
        {"a name of 244 bytes, the longest temporary name past 255",
         [&](const auto& folder) { return folder / longName; }, nullptr,
         [](const auto& folder, const auto& saved) {
             EXPECT_EQ(ReadBytes(saved), ModuleOnlyBytes());
             EXPECT_EQ(FilesIn(folder), 1u);
         }},
        {"a symbolic link to a file in another folder",
         [](const auto& folder) {
             std::filesystem::create_directory(folder / "real");
             WriteBytes(folder / "real" / "plan.qnd", kPrevious);
             std::filesystem::permissions(folder / "real" / "plan.qnd", std::filesystem::perms(0640));
             std::filesystem::create_symlink("real/plan.qnd", folder / "link.qnd");
             return folder / "link.qnd";
         },
         nullptr,
         [](const auto& folder, const auto& saved) {
             std::error_code notALink;
             EXPECT_EQ(std::filesystem::read_symlink(saved, notALink), "real/plan.qnd");
             EXPECT_EQ(ReadBytes(folder / "real" / "plan.qnd"), ModuleOnlyBytes());
             EXPECT_EQ(PermissionsOf(folder / "real" / "plan.qnd"), std::filesystem::perms(0640));
             EXPECT_EQ(FilesIn(folder / "real"), 1u);
             EXPECT_EQ(FilesIn(folder), 2u);
         }},
        {"a temporary file that an earlier version's save left",
         [](const auto& folder) {
             WriteBytes(folder / "plan.qnd", kPrevious);
             WriteBytes(folder / "plan.qnd.~3735928559.tmp", kPrevious);
             return folder / "plan.qnd";
         },
         nullptr,
         [](const auto& folder, const auto& saved) {
             EXPECT_EQ(ReadBytes(saved), ModuleOnlyBytes());
             EXPECT_EQ(FilesIn(folder), 1u);
         }},
        {"a file whose last save was killed",
         [](const auto& folder) {
             WriteBytes(folder / "plan.qnd", kPrevious);
             SaveKilledInMidWrite(folder / "plan.qnd");
             EXPECT_EQ(ReadBytes(folder / "plan.qnd"), kPrevious);
             return folder / "plan.qnd";
         },
         nullptr,
         [](const auto& folder, const auto& saved) {
             EXPECT_EQ(ReadBytes(saved), ModuleOnlyBytes());
             EXPECT_EQ(FilesIn(folder), 1u);
         }},
        {"a folder of that name",
         [](const auto& folder) {
             std::filesystem::create_directory(folder / "plan.qnd");
             return folder / "plan.qnd";
         },
         "同じ名前のフォルダーがあります。",
         [](const auto&, const auto& saved) { EXPECT_TRUE(std::filesystem::is_directory(saved)); }},
        {"a folder that does not exist", [](const auto& folder) { return folder / "missing" / "plan.qnd"; },
         "保存先のフォルダーが見つかりません。",
         [](const auto& folder, const auto&) { EXPECT_EQ(FilesIn(folder), 0u); }},
        {"a name of 256 bytes", [](const auto& folder) { return folder / (Repeated("図", 84) + "abcd"); },
         "ファイル名が長すぎます。", [](const auto& folder, const auto&) { EXPECT_EQ(FilesIn(folder), 0u); }},
        {"a named pipe, which a plain file would replace",
         [](const auto& folder) {
             ::mkfifo((folder / "pipe.qnd").c_str(), 0600);
             return folder / "pipe.qnd";
         },
         "通常のファイルではないため保存できません。",
         [](const auto& folder, const auto& saved) {
             EXPECT_TRUE(std::filesystem::is_fifo(saved));
             EXPECT_EQ(FilesIn(folder), 1u);
         }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::filesystem::path file = c.prepare(folder.Path());
        const NativeSaveResult saved = SaveNativeDrawingFile(file, {}, ModuleOnly().first());
        EXPECT_EQ(saved.ok, c.reason == nullptr) << saved.message;
        if (c.reason) {
            EXPECT_EQ(saved.message, std::string(kWriteFailed) + "\n" + file.string() + ": " + c.reason);
        }
        c.check(folder.Path(), file);
    }
}

// A write the system refuses part way (here the file-size limit, with its
// signal ignored) ends the save with the reason, and the file stays as it was.
TEST(NativeDrawingFileIo, WriteRefusedPartWayKeepsThePreviousFile)
{
    TempFolder folder;
    const auto file = folder.Path() / "plan.qnd";
    WriteBytes(file, kPrevious);
    const std::string expected =
        std::string(kWriteFailed) + "\n" + file.string() + ": ファイルが大きすぎます。";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        EntityList list;
        native_sample::BuildElements(list);
        const NativeSaveResult saved = SaveNativeDrawingFile(file, native_sample::Header(), list.first());
        ::_exit(saved.ok ? 1 : saved.message == expected ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(file), kPrevious);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(NativeDrawingFileIo, TemporaryOfASaveInProgressIsLeftAlone)
{
    TempFolder folder;
    const auto file = folder.Path() / "plan.qnd";
    const auto temporary = folder.Path() / "plan.qnd.~42.tmp";
    WriteBytes(temporary, kPrevious);
    {
        // Another process's save holds its temporary file locked while it writes.
        const int held = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        ASSERT_TRUE(SaveNativeDrawingFile(file, {}, ModuleOnly().first()).ok);
        EXPECT_TRUE(std::filesystem::exists(temporary));
        ::close(held);
    }
    ASSERT_TRUE(SaveNativeDrawingFile(file, {}, ModuleOnly().first()).ok);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
