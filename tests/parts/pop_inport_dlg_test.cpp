// The parts picker under the offscreen platform: the parts folder's tree,
// parts written by the DXF, TRL and JWW writers chosen, read and shown, the
// settings it gives the parts tool, and where it opens. Each format's part
// is rendered as a test artefact to be looked at.
#include "dialogs/panels/picker_fixture.h"
#include "support/drawing_builder.h"
#include "support/temp_folder.h"

#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "parts/parts_tree_items.h"
#include "parts/pop_inport_dlg.h"

#include "dialogs/preview_box.h"
#include "support/test_artefacts.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>

namespace {

// Writes one and the same drawing as a DXF, a TRL and a JWW part into a new folder for each test,
// so the expected size and preview are alike for the three formats. The picker works on globals
// such as g_partsFolder and g_partsEntityList, which the fixture sets before a picker is opened.
class PartsPickerTest : public PickerFixture {
protected:
    void SetUp() override
    {
        PickerFixture::SetUp();
        // The list is global and outlives a test, so it is emptied here and again in TearDown.
        g_partsEntityList.Clear();
        g_partsFolder = folder_.Path() / "parts";
        std::filesystem::create_directories(g_partsFolder / "kitchen");
        std::filesystem::create_directories(g_partsFolder / ".hidden");
        // A part 1000 wide and 500 high: a frame, a circle and a text.
        EntityList part;
        DrawingBuilder b(part);
        b.Line(0, 0, 1000, 0);
        b.Line(1000, 0, 1000, 500);
        b.Line(1000, 500, 0, 500);
        b.Line(0, 500, 0, 0);
        b.Circle(500, 250, 200);
        b.Text(100, 100, 60, 30, 0, "SINK");
        WriteBytes(DxfPart(), CDxfFile::WriteFile(part, {}).bytes);
        WriteBytes(TrlPart(), CTrlFile::WriteFile(part, {}).bytes);
        WriteBytes(JwwPart(), CJwwWriter::WriteFile(part, {}).bytes);
    }
    void TearDown() override
    {
        g_partsEntityList.Clear();
        PickerFixture::TearDown();
    }

    // These paths are put together from g_partsFolder on each call, so they are right only after
    // SetUp has set it. The TRL part has its extension in capitals and the JWW part lies in the
    // top folder, which covers letter case and both levels.
    std::filesystem::path DxfPart() const { return g_partsFolder / "kitchen" / "sink.dxf"; }
    std::filesystem::path TrlPart() const { return g_partsFolder / "kitchen" / "sink.TRL"; }
    std::filesystem::path JwwPart() const { return g_partsFolder / "sink.jww"; }

    // Walks the items at every depth and compares full paths, because a name alone, such as sink,
    // does not tell the parts apart. Gives nullptr for a path the tree does not list.
    static QTreeWidgetItem* ItemOf(CPopInportDlg& picker, const std::filesystem::path& path)
    {
        for (QTreeWidgetItemIterator it(picker.Tree()); *it; ++it)
            if (PartsTreeItemPath(**it) == path) return *it;
        return nullptr;
    }
    // Making the item current is what lets the picker read the part. A failed assertion leaves
    // this helper but not the test that called it, and choosing the item that is current already
    // changes nothing.
    static void Choose(CPopInportDlg& picker, const std::filesystem::path& path)
    {
        QTreeWidgetItem* item = ItemOf(picker, path);
        ASSERT_NE(item, nullptr) << path;
        picker.Tree()->setCurrentItem(item);
    }
    // The pixels of the preview that are neither its white nor its frame.
    static int DrawnPixels(CPopInportDlg& picker)
    {
        const QImage image = picker.Preview()->grab().toImage();
        int drawn = 0;
        // The loops leave out the outermost pixel on each side, which is the frame; anything
        // inside that is not pure white counts as drawn.
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) ++drawn;
        return drawn;
    }
    // Setting the text from code does not emit editingFinished, so the signal is sent by hand; the
    // events are then run so that posted work is done before the checks.
    static void Leave(QLineEdit& field, const char* text)
    {
        field.setText(QString::fromUtf8(text));
        Q_EMIT field.editingFinished();
        QCoreApplication::processEvents();
    }
    static void Render(CPopInportDlg& picker, const char* name)
    {
        EXPECT_TRUE(picker.grab().toImage().save(TestArtefactPath(QString("%1.png").arg(name))));
    }

    TempFolder folder_;
    std::vector<std::string> notices_;
    std::function<void(const std::string&)> notice_ = [this](const std::string& text) {
        notices_.push_back(text);
    };
};

TEST_F(PartsPickerTest, TheTreeShowsTheFolderAndItsPartsButNotItsDotFolders)
{
    CPopInportDlg& picker = *Open<CPopInportDlg>(services_, notice_);
    EXPECT_EQ(picker.windowTitle(), QString("部品データ"));
    ASSERT_EQ(picker.Tree()->topLevelItemCount(), 1);
    // Item paths are absolute, so the folder is made absolute before the comparison.
    EXPECT_EQ(PartsTreeItemPath(*picker.Tree()->topLevelItem(0)), std::filesystem::absolute(g_partsFolder));
    for (const auto& part : {DxfPart(), TrlPart(), JwwPart()})
        EXPECT_NE(ItemOf(picker, part), nullptr) << part;
    EXPECT_EQ(ItemOf(picker, g_partsFolder / ".hidden"), nullptr);
}

TEST_F(PartsPickerTest, APartOfEachFormatIsReadAndShownWithItsSize)
{
    const struct {
        std::filesystem::path file;
        const char* render;
    } rows[] = {
        {DxfPart(), "parts-picker-dxf"}, {TrlPart(), "parts-picker-trl"}, {JwwPart(), "parts-picker-jww"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.render);
        // Each format gets its own picker, so the blank preview checked next is the state on
        // opening and not a leftover.
        CPopInportDlg& picker = *Open<CPopInportDlg>(services_, notice_);
        EXPECT_EQ(DrawnPixels(picker), 0);
        Choose(picker, row.file);
        ASSERT_NE(g_partsEntityList.first(), nullptr);
        // The extent is optional and is dereferenced below, so the test has to stop here when
        // there is none.
        ASSERT_TRUE(picker.Extent());
        EXPECT_NEAR(picker.Extent()->Width(), 1000, 1);
        EXPECT_NEAR(picker.Extent()->Height(), 500, 1);
        // Centred by default: the reference point is the frame's middle.
        EXPECT_NEAR(g_partRefX, (picker.Extent()->minX + picker.Extent()->maxX) / 2, 0.5);
        EXPECT_NEAR(g_partRefY, (picker.Extent()->minY + picker.Extent()->maxY) / 2, 0.5);
        EXPECT_GT(DrawnPixels(picker), 400);
        // The middle of the frame's top edge, a fifth of the way down.
        const QImage preview = picker.Preview()->grab().toImage();
        // The frame is 250 units high above its middle. A fifth of the preview's width for 250
        // units means the 1000 unit width fills four fifths of it; in a preview 200 pixels wide
        // the edge lies 40 pixels above the middle. The circle reaches only 200 units up and
        // cannot be what is hit.
        EXPECT_NE(preview.pixel(preview.width() / 2, preview.height() / 2 - preview.width() * 2 / 10),
                  qRgb(255, 255, 255));
        EXPECT_TRUE(services_.MessageTexts().empty());
        Render(picker, row.render);
        // Deleting the picker empties the global part list, which the next line checks and the
        // next row relies on.
        delete &picker;
        EXPECT_EQ(g_partsEntityList.first(), nullptr);
    }
}

TEST_F(PartsPickerTest, APartThatCannotBeReadIsToldAndTheOldPreviewGoes)
{
    const std::filesystem::path damagedTrl = g_partsFolder / "damaged.trl";
    const std::filesystem::path damagedJww = g_partsFolder / "damaged.jww";
    // Written before the picker opens, so that its tree has items for them. The names end like
    // parts, but 600 equal bytes are neither a TRL nor a JWW file.
    WriteBytes(damagedTrl, std::vector<std::uint8_t>(600, 0xAB));
    WriteBytes(damagedJww, std::vector<std::uint8_t>(600, 0xAB));
    const struct {
        std::filesystem::path file;
        const char* message;
    } rows[] = {{damagedTrl, kTrlNotTrl}, {damagedJww, kJwwNotJww}};
    CPopInportDlg& picker = *Open<CPopInportDlg>(services_, notice_);
    for (const auto& row : rows) {
        // Assigning to the same object clears the messages of the row before while the open picker
        // goes on using it.
        services_ = ScriptedUserServices();
        // A good part is read first, so that there is a preview and an extent for the damaged file
        // to remove.
        Choose(picker, DxfPart());
        ASSERT_GT(DrawnPixels(picker), 0);
        Choose(picker, row.file);
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{row.message}) << row.file;
        EXPECT_EQ(g_partsEntityList.first(), nullptr);
        EXPECT_EQ(DrawnPixels(picker), 0);
        EXPECT_FALSE(picker.Extent());
    }
    Render(picker, "parts-picker-damaged");
}

TEST_F(PartsPickerTest, AFolderOrAFileGoneKeepsThePartReadLast)
{
    CPopInportDlg& picker = *Open<CPopInportDlg>(services_, notice_);
    Choose(picker, DxfPart());
    // The address of the first record is kept to see later that the list still holds the same one.
    const EntityRecord* read = g_partsEntityList.first();
    ASSERT_NE(read, nullptr);
    Choose(picker, g_partsFolder / "kitchen");
    // Removed after the tree was filled: the item is still there to be chosen, but its file is
    // gone. Neither this nor choosing a folder may clear the list or show a message.
    std::filesystem::remove(TrlPart());
    Choose(picker, TrlPart());
    EXPECT_EQ(g_partsEntityList.first(), read);
    EXPECT_TRUE(services_.MessageTexts().empty());
}

TEST_F(PartsPickerTest, TheBasePointScaleAndAngleReachTheToolsValues)
{
    CPopInportDlg& picker = *Open<CPopInportDlg>(services_, notice_);
    Choose(picker, DxfPart());
    const PartExtent extent = *picker.Extent();
    // The constants double as positions in the list. Y grows upwards, so the top left corner is
    // minX with maxY.
    picker.BasePointList()->setCurrentIndex(kBaseTopLeft);
    EXPECT_EQ(g_partRefPointKind, kBaseTopLeft);
    EXPECT_FLOAT_EQ(g_partRefX, float(extent.minX));
    EXPECT_FLOAT_EQ(g_partRefY, float(extent.maxY));
    picker.BasePointList()->setCurrentIndex(kBaseBottomLeft);
    EXPECT_FLOAT_EQ(g_partRefY, float(extent.minY));

    // The rows build on each other: a value out of range leaves the one set before it. After 1000
    // the entry 0.0009 leaves 1000, and after 360 the entry 360.5 leaves 360. The limits
    // themselves, 0.001 and 1000 for the scale and -360 and 360 for the angle, are accepted.
    const struct {
        QLineEdit* field;
        float* setting;
        const char* text;
        float value;  // the setting afterwards
        const char* shown;
    } rows[] = {
        {picker.ScaleEdit(), &g_partScale, "0.001", 0.001f, "0.001"},
        {picker.ScaleEdit(), &g_partScale, "1000", 1000.0f, "1000"},
        {picker.ScaleEdit(), &g_partScale, "0.0009", 1000.0f, "1000"},
        {picker.ScaleEdit(), &g_partScale, "2", 2.0f, "2"},
        {picker.AngleEdit(), &g_partAngle, "-360", -360.0f, "-360"},
        {picker.AngleEdit(), &g_partAngle, "360", 360.0f, "360"},
        {picker.AngleEdit(), &g_partAngle, "360.5", 360.0f, "360"},
        {picker.AngleEdit(), &g_partAngle, "45", 45.0f, "45"},
    };
    for (const auto& row : rows) {
        Leave(*row.field, row.text);
        EXPECT_EQ(*row.setting, row.value) << row.text;
        EXPECT_EQ(row.field->text(), QString(row.shown)) << row.text;
    }
    // Values out of range are put back silently; a message comes only for text that is no number.
    EXPECT_TRUE(services_.MessageTexts().empty());
    Leave(*picker.AngleEdit(), "abc");
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"数値を入力してください。"});
    EXPECT_EQ(g_partAngle, 45.0f);
    EXPECT_EQ(picker.AngleEdit()->text(), QString("45"));

    // Another part is shown, and placed, as drawn.
    Choose(picker, TrlPart());
    // Scale and angle go back to 1 and 0 with a new part, while the kind of base point chosen
    // earlier stays.
    EXPECT_EQ(g_partScale, 1.0f);
    EXPECT_EQ(g_partAngle, 0.0f);
    EXPECT_EQ(picker.ScaleEdit()->text(), QString("1"));
    EXPECT_EQ(picker.AngleEdit()->text(), QString("0"));
    EXPECT_EQ(g_partRefPointKind, kBaseBottomLeft);
}

TEST_F(PartsPickerTest, OpeningPastTheDisplaysEdgeShiftsLeftAndAMoveAddsTheShiftBack)
{
    // At x 900 a window wider than 104 pixels would pass the right margin of 20 on a display of
    // 1024.
    g_displayWidth = 1024;
    g_pickerX = 900;
    g_pickerY = 150;
    CPopInportDlg& picker = *Open<CPopInportDlg>(services_, notice_);
    const QRect placed = picker.geometry();
    EXPECT_EQ(placed.x() + placed.width(), 1024 - 20);
    EXPECT_EQ(placed.y(), 150);
    // The distance moved depends on the width: a picker 400 wide would stand at 1004 - 400 = 604,
    // a shift of 296.
    const int shift = 900 - placed.x();
    EXPECT_GT(shift, 0);
    // The stored position stays the one asked for; storing the shifted one would let the picker
    // creep left with each opening.
    EXPECT_EQ(g_pickerX, 900);
    picker.move(400, 200);
    // The shift is added back after a move: with 296 and a window at 400 the stored value is 696.
    // The actual geometry is compared, since a window frame can set it apart from the position
    // given to move.
    EXPECT_EQ(g_pickerX, picker.geometry().x() + shift);
    EXPECT_EQ(g_pickerY, picker.geometry().y());
    // Within the display nothing moves.
    EXPECT_EQ(ShiftedPickerOrigin(100, 50, 400, 1024).origin, (IntPoint{100, 50}));
    // 100 + 400 ends at 500, well inside 1024, so the origin is kept and the shift is 0.
    EXPECT_EQ(ShiftedPickerOrigin(100, 50, 400, 1024).shift, 0);
}

}  // namespace
