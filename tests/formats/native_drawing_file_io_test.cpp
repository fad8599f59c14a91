// Saving to and opening from disk: a save replaces the file only when it
// succeeds, and every failure comes with a message.
#include "formats/native_drawing_file.h"
#include "model/entity_list.h"
#include "native_sample_drawing.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs the save and load functions on real files in a temporary folder that each test makes for
// itself, and checks the result flag, the message, the bytes on disk and the number of folder
// entries. Save errors are matched by their opening sentence only, so details may follow it, while
// load errors must match in full.
const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";

bool StartsWith(const std::string& text, const char* prefix)
{
    // With start position 0, rfind can match only at index 0, so the rest of the text is not
    // searched.
    return text.rfind(prefix, 0) == 0;
}

// Counts direct entries, subfolders included, without descending into them, so a leftover
// temporary file raises the number.
std::size_t FilesIn(const std::filesystem::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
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
    // The file must hold exactly the bytes of the in-memory writer; value() throws, and so fails
    // the test, if that writer returns nothing.
    EXPECT_EQ(ReadBytes(file), WriteNativeDrawing(header, list.first()).value());
    EXPECT_EQ(FilesIn(folder.Path()), 1u);  // no temporary file left behind

    // Saving again replaces the file.
    EntityList moduleOnly;
    // One element is enough to tell this save from the first, which held many.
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

    // A null first record stands for a drawing without elements, which the save must refuse.
    const NativeSaveResult empty = SaveNativeDrawingFile(file, {}, nullptr);
    EXPECT_FALSE(empty.ok);
    EXPECT_TRUE(StartsWith(empty.message, kWriteFailed)) << empty.message;
    EXPECT_EQ(ReadBytes(file), previous);

    // A folder of that name cannot be replaced by the file.
    EntityList list;
    native_sample::AddTop(list, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
    const auto occupied = folder.Path() / "folder.qnd";
    // The inner folder keeps the target from being empty, since std::filesystem::remove would
    // delete an empty folder.
    std::filesystem::create_directories(occupied / "inside");
    const NativeSaveResult blocked = SaveNativeDrawingFile(occupied, {}, list.first());
    EXPECT_FALSE(blocked.ok);
    EXPECT_TRUE(StartsWith(blocked.message, kWriteFailed)) << blocked.message;
    EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
    // The two entries are plan.qnd and folder.qnd; "inside" lies a level deeper and is not
    // counted.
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
        const char* message;
    };
    // The second path is the temporary folder itself, which exists but is no regular file.
    const Case cases[] = {{folder.Path() / "missing.qnd", "ファイルが見つかりません。"},
                          {folder.Path(), "ファイルではなくフォルダーです。"}};
    for (const Case& c : cases) {
        const NativeDecodeResult result = LoadNativeDrawingFile(c.path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
    }
}

}  // namespace
