/*
 * Reads a room entity into editable fields, lets the user change them against a live sample, and
 * builds the room that replaces it. The dialog keeps two states in step: fields_, which the caller
 * reads back, and m_sample, the preset with those options laid over it, which the sample paints.
 * Picking a preset overwrites the options and usually the colour, while later clicks alter single
 * options. Mouse input from the sample and the swatches meets in OnLButtonDown and OnLButtonUp,
 * which share m_press. RoomAttributeRecreation then takes the fields together with the old entity
 * and its label.
 */
#include "dialogs/attributes/change_room_dlg.h"

#include "dialogs/painted_area.h"
#include "formats/room_label.h"
#include "model/global_settings.h"
#include "tools/editing/moved_copies.h"
#include "tools/framework/label_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

constexpr int kPatternSwatchSize = 30;
constexpr int kSwatchGap = 4;
constexpr QSize kSampleSize(90, 84);

// Works on a copy, so the entry in g_roomPresetList stays as it was. Index, room type and colour
// index remain the preset's own.
RoomPreset WithOptions(RoomPreset preset, const RoomAttributes& fields)
{
    preset.fillPattern = std::int16_t(fields.fillPattern);
    preset.drawName = std::int16_t(fields.drawName);
    preset.sizeMode = std::int16_t(fields.sizeMode);
    return preset;
}

}  // namespace

RoomAttributes RoomAttributesOf(const EntityRecord& room)
{
    RoomAttributes fields;
    // The digits hold the options: 312 gives pattern 3, name drawn and size mode 2. The sign is
    // dropped first, so -312 reads the same.
    const int attr = std::abs(int(room.attr));
    fields.fillPattern = attr / 100;
    fields.drawName = attr % 100 / 10 != 0 ? 1 : 0;
    fields.sizeMode = attr % 10;
    fields.colour = room.colour;
    const std::vector<RoomPreset>& presets = g_roomPresetList.Presets();
    // Without a match, or with an empty list, presetPos stays 0; RoomAttributeRecreation tests it
    // against the list again before using it.
    for (std::size_t pos = 0; pos < presets.size(); ++pos) {
        if (presets[pos].index == room.subkind) {
            fields.presetPos = int(pos);
            break;
        }
    }
    return fields;
}

const EntityRecord* RoomLabelOf(const EntityRecord& room)
{
    // The walk ends at the first record that has another parent, so it relies on a room's children
    // following it directly in the list.
    for (const EntityRecord* e = room.next; e && e->parent == &room; e = e->next)
        if (e->kind == EK_TEXT) return e;
    return nullptr;
}

std::optional<Recreation> RoomAttributeRecreation(const EntityRecord& old, const RoomAttributes& fields,
                                                  const EntityRecord* oldLabel)
{
    // The negative test has to come before the cast, which would turn -1 into a huge position.
    if (fields.presetPos < 0 || std::size_t(fields.presetPos) >= g_roomPresetList.Count())
        return std::nullopt;
    const RoomPreset preset = WithOptions(g_roomPresetList.At(std::size_t(fields.presetPos)), fields);
    // Starting from a copy carries over whatever the preset and the colour do not replace.
    EntityRecord room = old;
    room.subkind = preset.index;
    room.attr = RoomAttr(preset);
    room.penCode = preset.roomType;
    room.colour = fields.colour;
    std::vector<float> values(old.values.begin(), old.values.end());
    // Labelling comes after the preset's values are set on the copy, so it works from the new
    // subkind and attr rather than the old ones.
    const RoomLabelling labelling = LabelRoom(room, values);
    float x = 0.0f, y = 0.0f;
    // An anchor needs both x and y; a label with fewer than two values is treated like a missing
    // one.
    if (oldLabel && oldLabel->values.size() >= 2) {
        x = oldLabel->values[0];
        y = oldLabel->values[1];
    } else {
        std::vector<float> xs, ys;
        // The outline is stored as x, y pairs. Eight values give four corners, and an odd value at
        // the end is left out.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            xs.push_back(values[i]);
            ys.push_back(values[i + 1]);
        }
        double area = 0.0;
        GetPolygonCentroid(int(xs.size()), xs.data(), ys.data(), x, y, area);
    }
    return RoomRecreation(room, std::move(values), labelling, x, y);
}

CChengeRoomDlg::CChengeRoomDlg(const RoomAttributes& fields, const RoomColourSettings& colours,
                               UserServices& services, QWidget* parent)
    : AttributeDialog("部屋作図属性変更", services, parent), fields_(fields), m_colours(colours)
{
    // These rectangles are in the swatch strip's own coordinates, with left edges at 0, 34, 68 and
    // so on; PatternSwatchRect maps them to the dialog.
    for (int pattern = 0; pattern < kRoomPatternCount; ++pattern)
        patternRects_[std::size_t(pattern)] =
            QRect(pattern * (kPatternSwatchSize + kSwatchGap), 0, kPatternSwatchSize, kPatternSwatchSize);
    // Both areas answer through the dialog, in its coordinates, so that a
    // press on one target and a release on another miss.
    const auto mouse = [this](QMouseEvent& event) {
        if (event.button() != Qt::LeftButton) return;
        const QPoint at = mapFromGlobal(event.globalPosition().toPoint());
        if (event.type() == QEvent::MouseButtonPress) OnLButtonDown(at);
        if (event.type() == QEvent::MouseButtonRelease) OnLButtonUp(at);
    };
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the strip's
    // width.
    swatches_ = new PaintedArea(
        QSize(patternRects_.back().right() + 1, kPatternSwatchSize),
        [this](QPainter& painter) {
            for (int pattern = 0; pattern < kRoomPatternCount; ++pattern)
                PaintPatternSwatch(painter, patternRects_[std::size_t(pattern)], pattern);
        },
        mouse, this);
    // The paint callback reads m_sample and fields_ at the moment it paints, so it can be handed
    // over before m_sample is filled below.
    panel_ = BuildRoomPresetPanel(
        *this, {" 部屋名作図", "部屋色（クリック）", kSampleSize},
        [this](QPainter& painter, const QRect& frame) { PaintSample(painter, frame); }, mouse);

    const std::vector<RoomPreset>& presets = g_roomPresetList.Presets();
    if (std::size_t(fields_.presetPos) < presets.size()) {
        // The row is set before currentRowChanged is connected. Otherwise OnSelchangeList would
        // replace the room's own options and colour with the preset's.
        panel_.list->setCurrentRow(fields_.presetPos);
        m_sample = WithOptions(presets[std::size_t(fields_.presetPos)], fields_);
    }

    auto* patternGroup = new QGroupBox(QString::fromUtf8(" 塗りパターン "));
    (new QVBoxLayout(patternGroup))->addWidget(swatches_);
    // A size mode outside 0..2 marks no radio.
    panel_.sizeGroup->setExclusive(false);

    auto* lower = new QHBoxLayout;
    lower->addWidget(panel_.sampleGroup);
    lower->addWidget(panel_.nameGroup);
    auto* right = new QVBoxLayout;
    right->addWidget(patternGroup);
    right->addLayout(lower);
    auto* row = new QHBoxLayout;
    row->addWidget(panel_.listGroup);
    row->addLayout(right);
    Body()->addLayout(row);
    ShowOptions();

    connect(panel_.list, &QListWidget::currentRowChanged, this, &CChengeRoomDlg::OnSelchangeList);
    connect(panel_.checkName, &QCheckBox::clicked, this, [this](bool ticked) {
        fields_.drawName = ticked ? 1 : 0;
        m_sample.drawName = std::int16_t(fields_.drawName);
        panel_.sampleView->update();
    });
    // The group is not exclusive, so Qt does not unmark the other radios on a click; ShowOptions
    // is called to bring the marks back in line with fields_.
    connect(panel_.sizeGroup, &QButtonGroup::idClicked, this, [this](int mode) {
        fields_.sizeMode = mode;
        m_sample.sizeMode = std::int16_t(mode);
        ShowOptions();
    });
}

// Worked out on each call, because layout can move or resize the view.
QRect CChengeRoomDlg::SampleRect() const
{
    return QRect(panel_.sampleView->mapTo(this, QPoint(0, 0)), panel_.sampleView->size());
}

// A pattern outside the array makes at() throw std::out_of_range.
QRect CChengeRoomDlg::PatternSwatchRect(int pattern) const
{
    const QRect r = patternRects_.at(std::size_t(pattern));
    return QRect(swatches_->mapTo(this, r.topLeft()), r.size());
}

SwatchHit CChengeRoomDlg::HitTest(QPoint point) const
{
    // The targets are rebuilt in dialog coordinates for each test, the same system in which the
    // mouse handlers pass their points.
    std::array<QRect, kRoomPatternCount> patterns;
    for (int pattern = 0; pattern < kRoomPatternCount; ++pattern)
        patterns[std::size_t(pattern)] = PatternSwatchRect(pattern);
    const QRect sample[] = {SampleRect()};
    return HitTestSwatch(point, sample, patterns);
}

void CChengeRoomDlg::OnLButtonDown(QPoint point)
{
    m_press = HitTest(point);
}

void CChengeRoomDlg::OnLButtonUp(QPoint point)
{
    const SwatchHit hit = HitTest(point);
    if (hit.kind == SwatchKind::None) return;
    const SwatchHit press = m_press;
    // The press is cleared before the comparison and before the colour dialog can open, so one
    // press is used up by one release on a target.
    m_press = {};
    if (hit != press) return;
    // The sample is the one "colour" target.
    if (hit.kind == SwatchKind::Colour) {
        // An empty answer leaves the colour as it was.
        if (const auto chosen = Services().ChooseColour(fields_.colour, m_colours.customColours))
            fields_.colour = *chosen;
    } else {
        fields_.fillPattern = hit.index;
        m_sample.fillPattern = std::int16_t(hit.index);
    }
    panel_.sampleView->update();
}

void CChengeRoomDlg::OnSelchangeList(int row)
{
    // Qt reports row -1 when the list has no current row.
    if (row < 0 || std::size_t(row) >= g_roomPresetList.Count()) return;
    const RoomPreset& preset = g_roomPresetList.At(std::size_t(row));
    fields_.presetPos = row;
    fields_.fillPattern = preset.fillPattern;
    fields_.drawName = preset.drawName != 0 ? 1 : 0;
    fields_.sizeMode = preset.sizeMode;
    const std::size_t slot = std::size_t(preset.colourIndex);
    // A colour index outside the table, negative ones included, keeps the colour already chosen.
    if (slot < m_colours.roomColours.size()) fields_.colour = m_colours.roomColours[slot];
    // Comes after the fields are filled, so the sample takes the same options, with drawName
    // already reduced to 0 or 1.
    m_sample = WithOptions(preset, fields_);
    ShowOptions();
}

void CChengeRoomDlg::ShowOptions()
{
    ShowLabelOptions(panel_, fields_.drawName, fields_.sizeMode);
    panel_.sampleView->update();
}

void CChengeRoomDlg::PaintSample(QPainter& painter, const QRect& frame) const
{
    // The sample is filled in the room's own colour, not a palette slot's.
    RoomPreset shown = m_sample;
    // The palette passed below has a single entry, so the index must be 0 to reach it. The change
    // is made on a copy, and m_sample keeps the preset's index.
    shown.colourIndex = 0;
    const COLORREF colour[] = {fields_.colour};
    PaintRoomSample(painter, frame, shown, colour, g_fontName);
}
