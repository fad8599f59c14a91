// What the document holds comes back when it is saved and opened, and a
// drawing opened and saved unchanged gives the bytes it was read from.
#include "document_fixture.h"

#include "formats/native/native_drawing_file.h"
#include "formats/native/native_sample_drawing.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

// Two ways into the native format are tried here. The first test fills the fixture's document
// through its add methods, one table row after another, then saves it and walks the list of a
// second document in step with the first. The second test builds files from a header block and an
// element list with the native writer, and passes each through open and save. Both tests watch the
// messages in services_, which gathers what the documents tell the user, so the first must reset
// it before each row and before saving.
constexpr char kOutsideDrawingArea[] = "図面で扱える範囲を超える座標を含むため、追加できません。";
constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};
constexpr std::int16_t kCircleCodes[] = {10, 20, 40};
constexpr std::int16_t kTextCodes[] = {10, 20, 30, 40, 50};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // vector, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    // Opening truncates, so a name can be written again for each row. The stream closes when the
    // function returns, and the file is then complete for the next reader.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class DrawingRoundTripTest : public DocumentFixture {
protected:
    std::filesystem::path File(const char* name) const { return Folder() / name; }

    // Adds a line or circle the way the drawing tools do.
    bool AddFigure(std::int16_t kind, std::vector<float> values)
    {
        // One branch must be a span by name: the arrays have 3 and 4 elements, so without it both
        // would decay to pointers and lose their lengths. Every kind but EK_CIRCLE gets the line's
        // codes.
        const std::span<const std::int16_t> codes =
            kind == EK_CIRCLE ? std::span<const std::int16_t>(kCircleCodes) : kLineCodes;
        // The last member is the number of values, so it has to agree with the codes chosen above:
        // 4 for a line, 3 for a circle.
        const EntityInput input{kind, 0, 0, 1, 0, 0, static_cast<std::int16_t>(values.size())};
        // This goes straight to the element list, past the document's add methods that show a
        // message. That is why the line and circle rows expect a refusal without one.
        return Doc().m_entities.AddEntity(input, codes, 0, values) == 0;
    }
};

// Elements at the bounds a stored drawing keeps are taken and come back;
// past them, they are refused when they are added, so that nothing the
// drawing held is refused when it is opened again.
TEST_F(DrawingRoundTripTest, ElementsAtTheBoundsComeBackAndThosePastThemAreNeverAdded)
{
    struct Row {
        const char* name;
        // Kept as a function so that the element is added inside the loop, after the messages are
        // reset and the elements counted, and not while the table is built.
        std::function<bool()> add;
        bool added;
        bool message;  // the add service says why it refused
    };
    const float wallPast[] = {0, 0, 2e8f, 0};
    // Their bands at the bounds: half the wall of 150, and of the room's 120.
    const float wallAt[] = {-9999999.0f + 75, 0, 1e8f - 80, 0};
    // Both ends lie on the bounds themselves, so the half thickness of 75 reaches past them on
    // either side.
    const float wallBandPast[] = {-9999999.0f, 0, 1e8f, 0};
    const float text[] = {2e8f, 0, 300, 300, 0};
    // Half of 120 is 60, so the outer edge comes to 1e8 - 4. Floats of this size are 8 apart, and
    // 64 is the smallest multiple of 8 that leaves room for the 60.
    const float room[] = {0, 0, 1e8f - 64, 0, 1e8f - 64, 1000, 0, 1000};
    const float roomBandPast[] = {0, 0, 1e8f, 0, 1e8f, 1000, 0, 1000};
    const float roomPast[] = {0, 0, 1.5e8f, 0, 1.5e8f, 1000, 0, 1000};
    const std::int16_t roomCodes[] = {10, 20, 10, 20, 10, 20, 10, 20};
    const Row rows[] = {
        {"line at the upper bound",
         [&] {
             return AddFigure(EK_LINE, {0, 0, 1e8f, 1e8f});
         },
         true, false},
        {"line at the lower bound",
         [&] {
             return AddFigure(EK_LINE, {-9999999.0f, 0, 0, -9999999.0f});
         },
         true, false},
        {"line past the upper bound",
         [&] {
             return AddFigure(EK_LINE, {0, 0, 2e8f, 0});
         },
         false, false},
        {"line past the lower bound",
         [&] {
             // The lower bound is -9999999, so this is one unit past it.
             return AddFigure(EK_LINE, {0, -1e7f, 0, 0});
         },
         false, false},
        {"line not a number",
         [&] {
             // Comparisons with NaN are false, so a check that asks only whether a value is too
             // large or too small would let it in.
             return AddFigure(EK_LINE, {0, 0, kNaN, 0});
         },
         false, false},
        {"circle far out",
         [&] {
             return AddFigure(EK_CIRCLE, {2e8f, 0, 500});
         },
         false, false},
        {"circle whose ring reaches past the upper bound",
         [&] {
             // The centre is inside, but 9e7 + 2e7 = 1.1e8 passes the bound of 1e8. In the next
             // row 9e7 + 9e6 = 9.9e7 stays below it.
             return AddFigure(EK_CIRCLE, {9e7f, 0, 2e7f});
         },
         false, false},
        {"circle within the bounds",
         [&] {
             return AddFigure(EK_CIRCLE, {9e7f, 0, 9e6f});
         },
         true, false},
        {"circle not a number",
         [&] {
             return AddFigure(EK_CIRCLE, {0, kNaN, 500});
         },
         false, false},
        {"wall at the bounds",
         [&] {
             return Doc().AddEntity({EK_WALL, 0, 0, 2, 0, 0, 4}, 0, 2400.0f, wallAt, 150.0f) != nullptr;
         },
         true, false},
        {"wall whose band reaches past the bounds",
         [&] {
             return Doc().AddEntity({EK_WALL, 0, 0, 2, 0, 0, 4}, 0, 2400.0f, wallBandPast, 150.0f) != nullptr;
         },
         false, true},
        {"wall past the bound",
         [&] {
             return Doc().AddEntity({EK_WALL, 0, 0, 2, 0, 0, 4}, 0, 2400.0f, wallPast, 150.0f) != nullptr;
         },
         false, true},
        {"door past the bound",
         [&] {
             return Doc().AddEntity({EK_FITTING_SWING, 0, 1, 0, 0, 0, 4}, 0, 2400.0f, wallPast, 150.0f) !=
                    nullptr;
         },
         false, true},
        {"equipment past the bound",
         [&] {
             // The text's array serves here too, for its far x of 2e8. The count of 3 covers only
             // its first three values.
             return Doc().AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 3}, 0, 500.0f, text, 900.0f) != nullptr;
         },
         false, true},
        {"room at the bound",
         [&] {
             const EntityInput input{EK_ROOM_RECT, 1, 11, 2, 0, 0, 8};
             return Doc().AddRoom("", input, 0, 0xD2FFFF, 120.0f, 2400.0f, 0, 0, 0, 300, roomCodes, room) !=
                    nullptr;
         },
         true, false},
        {"room whose band reaches past the bound",
         [&] {
             const EntityInput input{EK_ROOM_RECT, 1, 11, 2, 0, 0, 8};
             return Doc().AddRoom("", input, 0, 0xD2FFFF, 120.0f, 2400.0f, 0, 0, 0, 300, roomCodes,
                                  roomBandPast) != nullptr;
         },
         false, true},
        {"room past the bound",
         [&] {
             const EntityInput input{EK_ROOM_RECT, 1, 11, 2, 0, 0, 8};
             return Doc().AddRoom("", input, 0, 0xD2FFFF, 120.0f, 2400.0f, 0, 0, 0, 300, roomCodes,
                                  roomPast) != nullptr;
         },
         false, true},
        {"text past the bound",
         [&] {
             return Doc().AddTextEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, kTextCodes, 0, text, "a", "");
         },
         false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the messages of the row before, so that each row is judged by its own.
        services_ = ScriptedUserServices();
        const std::size_t before = Elements().size();
        EXPECT_EQ(row.add(), row.added);
        // Asks only that the list grew, not by how much. Accepted elements stay in the document
        // from row to row and are what is saved below.
        EXPECT_EQ(Elements().size() > before, row.added);
        EXPECT_EQ(services_.MessageTexts(),
                  row.message ? std::vector<std::string>{kOutsideDrawingArea} : std::vector<std::string>{});
    }

    // The last rows leave refusal messages behind, which would fail the check that saving and
    // opening say nothing.
    services_ = ScriptedUserServices();
    ASSERT_TRUE(Doc().OnSaveDocument(File("far.qnd")));
    // Shares services_ with the fixture's document, so a message from the save or from the open
    // shows up in the same place.
    CQuendol2Doc read(services_);
    ASSERT_TRUE(read.OnOpenDocument(File("far.qnd")));
    EXPECT_TRUE(services_.Messages().empty());
    const EntityRecord* b = read.m_entities.first();
    for (const EntityRecord* a : Elements()) {
        // Stops before a null pointer is followed when the file gave back fewer elements than were
        // saved.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->kind, a->kind);
        EXPECT_EQ(b->values, a->values);
        b = b->next;
    }
    // The loop ends with the saved elements, so only this notices extra ones in the file.
    EXPECT_EQ(b, nullptr);
}

// Drawings of other programs, and of this one before, keep bytes that no
// field of the program names. Opened and saved unchanged, each comes back
// byte for byte.
TEST_F(DrawingRoundTripTest, AnOpenedDrawingSavedUnchangedGivesItsBytes)
{
    namespace h = drawing_header;
    using native_sample::Element;
    // A text field holding "ab", then bytes that are not zero up to its end.
    const auto tail = [](std::size_t offset, std::size_t size) {
        // Captures by value, because the function outlives the call whose parameters it uses.
        return [=](DrawingHeaderBlock& block, EntityList&) {
            for (std::size_t i = 0; i < size; ++i)
                block.header[offset + i] = static_cast<std::uint8_t>('a' + i);
            // The field now reads "ab", NUL, "defg" and so on: a reader that stops at the NUL
            // would lose the rest. The field must be at least three bytes long.
            block.header[offset + 2] = 0;
        };
    };
    const auto element = [](Element e) {
        return [=](DrawingHeaderBlock&, EntityList& list) { native_sample::AddAsIs(list, e, 0); };
    };
    struct Row {
        const char* name;
        std::function<void(DrawingHeaderBlock&, EntityList&)> build;
    };
    // Elements hold their text in CP932, so the literal is converted before it is put into them.
    const std::string text = Utf8ToCp932("寝室");
    const Row rows[] = {
        {"bytes behind the drawing name's NUL", tail(h::kDrawingName, h::kDrawingNameSize)},
        {"bytes behind the author's NUL", tail(h::kAuthorName, h::kAuthorNameSize)},
        {"bytes behind the password's NUL", tail(h::kPassword, h::kPasswordSize)},
        {"a text with an empty font block",
         element({EK_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50}, {0, 0, 300, 300, 0}, text, ""})},
        {"a leader text with an empty font block", element({EK_LEADER_TEXT,
                                                            0,
                                                            0,
                                                            1,
                                                            0,
                                                            0,
                                                            {10, 20, 30, 40, 50, 60, 61, 70, 71},
                                                            {0, 0, 200, 200, 0, -500, -500, -100, 0},
                                                            text,
                                                            ""})},
        {"kind 25 with a count of 3", element({EK_RESERVED_25, 0, 0, 1, 0, 0, {10, 20, 30}, {1, 2, 3}})},
        {"kind 33 with a count of 7",
         element({EK_RESERVED_33, 0, 0, 1, 0, 0, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh block and list for each row, so that bytes set by one case do not reach the
        // next.
        DrawingHeaderBlock block;
        EntityList list;
        // Each file holds this element, also those of the header rows, whose build function adds
        // none.
        native_sample::AddTop(list, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
        row.build(block, list);
        const std::optional<std::vector<std::uint8_t>> bytes = WriteNativeDrawing(block, list.first());
        ASSERT_TRUE(bytes.has_value());
        WriteBytes(File("in.qnd"), *bytes);

        ASSERT_TRUE(Doc().OnOpenDocument(File("in.qnd")));
        ASSERT_TRUE(Doc().OnSaveDocument(File("out.qnd")));
        // Compared with the bytes in memory, not with in.qnd read back.
        EXPECT_EQ(ReadBytes(File("out.qnd")), *bytes);
        // The messages are not reset in this loop, so one shown for an earlier row fails the later
        // rows as well.
        EXPECT_TRUE(services_.Messages().empty());
    }
}

}  // namespace
