/*
 * Edits the room presets, the room palette and the font of room names. Selecting a list row copies
 * that preset into m_sample; the controls and swatches change m_sample, and StoreSample writes it
 * back to the global list at once and repaints the sample. The preset edits are therefore live
 * while the dialog is open: accept() writes the list to its file, and reject() puts back the
 * presets copied into opening_ at construction. Colours are edited in m_colours, the dialog's own
 * copy, which RunSetRoomDlg returns to the caller. A chosen font goes straight into g_fontName.
 */
#include "dialogs/settings/set_room_dlg.h"

#include "dialogs/font_list.h"
#include "dialogs/painted_area.h"
#include "dialogs/settings/settings_buttons.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/file_error_text.h"
#include "platform/qt/qt_gdi_objects.h"
#include "platform/user_services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The room type of each entry of the room-type combo, in entry order.
struct RoomTypeEntry {
    const char* text;
    std::int16_t roomType;
};
// A combo entry's index is its index here and differs from the room type: entry 0 stands for type
// 2, and type 3 is entry 1.
constexpr RoomTypeEntry kRoomTypeEntries[] = {
    {" 通常部屋", 2},
    {" 畳部屋", 3},
    {" バルコニー タイプ", 1},
    {" ポーチ タイプ", 0},
};

int RoomTypeEntryOf(int roomType)
{
    for (int entry = 0; entry < int(std::size(kRoomTypeEntries)); ++entry)
        if (kRoomTypeEntries[entry].roomType == roomType) return entry;
    return -1;
}

constexpr int kColourSwatchSize = 20;
constexpr int kPatternSwatchWidth = 40;
constexpr int kPatternSwatchHeight = 42;
constexpr int kSwatchGap = 2;
constexpr QSize kSampleSize(128, 144);

}  // namespace

CSetRoomDlg::CSetRoomDlg(const RoomColourSettings& colours, UserServices& services, QWidget* parent)
    : QDialog(parent),
      m_colours(colours),
      services_(services),
      opening_(g_roomPresetList.Presets()),
      panel_(BuildRoomPresetPanel(
          *this, {" 部屋名作図 ", " 作図イメージ ", kSampleSize},
          [this](QPainter& painter, const QRect& frame) { PaintSample(painter, frame); },
          [](QMouseEvent&) {})),
      roomType_(new QComboBox(this)),
      fontCombo_(new QComboBox(this))
{
    setWindowTitle(QString::fromUtf8("部屋属性設定"));
    // Two rows of 14 squares at a pitch of 22 pixels: slot 15 is in column 1 of row 1, at (22,
    // 22).
    for (int slot = 0; slot < kRoomColourSwatchCount; ++slot)
        colourRects_[std::size_t(slot)] =
            QRect((slot % 14) * (kColourSwatchSize + kSwatchGap),
                  (slot / 14) * (kColourSwatchSize + kSwatchGap), kColourSwatchSize, kColourSwatchSize);
    const int patternTop = 2 * (kColourSwatchSize + kSwatchGap) + 2 * kSwatchGap;
    for (int pattern = 0; pattern < kRoomPatternCount; ++pattern)
        patternRects_[std::size_t(pattern)] = QRect(pattern * (kPatternSwatchWidth + kSwatchGap), patternTop,
                                                    kPatternSwatchWidth, kPatternSwatchHeight);
    // QRect's right() and bottom() name the last pixel inside, hence the + 1: the area becomes 306
    // by 90. The colour row is the wider one, as the patterns end at x = 291.
    const QSize swatchArea(colourRects_.back().right() + 1,
                           std::max(colourRects_.back().bottom(), patternRects_.back().bottom()) + 1);
    swatches_ = new PaintedArea(
        swatchArea, [this](QPainter& painter) { PaintSwatches(painter); },
        [this](QMouseEvent& event) {
            const QPoint at = event.position().toPoint();
            if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton)
                OnLButtonDown(at);
            if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton)
                OnLButtonUp(at);
            if (event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::MiddleButton)
                OnMButtonDblClk(at);
        },
        this);
    auto* paletteGroup = new QGroupBox(QString::fromUtf8(" 色・ハッチング パレット "), this);
    (new QVBoxLayout(paletteGroup))->addWidget(swatches_);
    auto* typeGroup = new QGroupBox(QString::fromUtf8("部屋タイプ"), this);
    (new QVBoxLayout(typeGroup))->addWidget(roomType_);
    for (const RoomTypeEntry& entry : kRoomTypeEntries) roomType_->addItem(QString::fromUtf8(entry.text));
    auto* fontGroup = new QGroupBox(QString::fromUtf8(" 部屋名フォント "), this);
    (new QVBoxLayout(fontGroup))->addWidget(fontCombo_);
    fonts_ = BuildFontTable(services.ListFontFamilies());
    for (const std::string& font : fonts_) fontCombo_->addItem(QString::fromStdString(Cp932ToUtf8(font)));
    fontCombo_->setCurrentIndex(fonts_.empty() ? -1 : FindFontEntry(fonts_, g_fontName));

    auto* options = new QVBoxLayout;
    options->addWidget(panel_.nameGroup);
    options->addWidget(typeGroup);
    options->addWidget(fontGroup);
    options->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(panel_.listGroup);
    lower->addWidget(panel_.sampleGroup);
    lower->addLayout(options);
    auto* column = new QVBoxLayout(this);
    column->addWidget(paletteGroup);
    column->addLayout(lower);
    column->addWidget(MakeOkCancelButtons(*this, "設　定"));

    // The row is set before the connections are made, so OnSelchangeList does not run for it and
    // ShowSample() is called directly.
    panel_.list->setCurrentRow(opening_.empty() ? -1 : 0);
    ShowSample();
    connect(panel_.list, &QListWidget::currentRowChanged, this, &CSetRoomDlg::OnSelchangeList);
    // clicked, idClicked and activated are not sent when code sets a state or an index, so
    // ShowSample can fill the controls without its values being stored again.
    connect(panel_.checkName, &QCheckBox::clicked, this, &CSetRoomDlg::OnCheckName);
    connect(panel_.sizeGroup, &QButtonGroup::idClicked, this, &CSetRoomDlg::OnSizeMode);
    connect(roomType_, &QComboBox::activated, this, &CSetRoomDlg::OnSelchangeRoomType);
    connect(fontCombo_, &QComboBox::activated, this, &CSetRoomDlg::OnSelchangeFont);
}

void CSetRoomDlg::ShowSample()
{
    // A negative position becomes a huge unsigned number, so this one test covers both ends and an
    // empty list.
    const bool hasPreset = std::size_t(m_presetPos) < g_roomPresetList.Count();
    // With no preset the palette still edits; the preset's controls have nothing to show.
    for (QWidget* control : {static_cast<QWidget*>(panel_.list), static_cast<QWidget*>(panel_.checkName),
                             static_cast<QWidget*>(roomType_)})
        control->setEnabled(hasPreset);
    for (QRadioButton* radio : panel_.sizeRadios) radio->setEnabled(hasPreset);
    if (!hasPreset) {
        m_sample = RoomPreset();
        // No size mode: no radio marked, which the group has to allow.
        panel_.sizeGroup->setExclusive(false);
        ShowLabelOptions(panel_, m_sample.drawName, -1);
        roomType_->setCurrentIndex(-1);
        panel_.sampleView->update();
        return;
    }
    m_sample = g_roomPresetList.At(std::size_t(m_presetPos));
    // Repaired in the copy only: a stored size mode of 5 shows as 0, and the list gets the 0 with
    // the next StoreSample().
    if (m_sample.sizeMode < 0 || m_sample.sizeMode > 2) m_sample.sizeMode = 0;
    ShowLabelOptions(panel_, m_sample.drawName, m_sample.sizeMode);
    const int entry = RoomTypeEntryOf(m_sample.roomType);
    if (entry >= 0) roomType_->setCurrentIndex(entry);
    panel_.sampleView->update();
}

void CSetRoomDlg::StoreSample()
{
    // The whole preset is written, so m_sample must be the copy of the one at m_presetPos;
    // OnSelchangeList keeps the two together by calling ShowSample right after moving the
    // position.
    SetRoomPreset(m_presetPos, m_sample);
    panel_.sampleView->update();
}

void CSetRoomDlg::OnSelchangeList(int row)
{
    if (row < 0) return;
    m_presetPos = row;
    ShowSample();
}

void CSetRoomDlg::OnCheckName(bool ticked)
{
    // drawName is a number, and anything but 0 counts as on; an unchanged state leaves it as
    // stored.
    if ((m_sample.drawName != 0) == ticked) return;
    m_sample.drawName = ticked ? 1 : 0;
    StoreSample();
}

void CSetRoomDlg::OnSizeMode(int mode)
{
    if (m_sample.sizeMode == mode) return;
    m_sample.sizeMode = std::int16_t(mode);
    StoreSample();
}

void CSetRoomDlg::OnSelchangeRoomType(int entry)
{
    if (entry < 0 || entry >= int(std::size(kRoomTypeEntries))) return;
    if (kRoomTypeEntries[entry].roomType == m_sample.roomType) return;
    m_sample.roomType = kRoomTypeEntries[entry].roomType;
    StoreSample();
}

void CSetRoomDlg::OnSelchangeFont(int entry)
{
    if (entry < 0 || entry >= int(fonts_.size())) return;
    g_fontName = fonts_[std::size_t(entry)].substr(0, kFontNameMaxBytes);
    panel_.sampleView->update();
}

void CSetRoomDlg::OnLButtonDown(QPoint point)
{
    // Kept for OnLButtonUp, which compares it with the swatch under the release, and for
    // OnMButtonDblClk.
    m_press = HitTestSwatch(point, colourRects_, patternRects_);
}

void CSetRoomDlg::OnLButtonUp(QPoint point)
{
    const SwatchHit hit = HitTestSwatch(point, colourRects_, patternRects_);
    // A click counts when press and release hit the same swatch. Two misses also compare equal, so
    // None needs its own test.
    if (hit != m_press || hit.kind == SwatchKind::None) return;
    if (std::size_t(m_presetPos) >= g_roomPresetList.Count()) return;
    if (hit.kind == SwatchKind::Colour)
        m_sample.colourIndex = std::int16_t(hit.index);
    else
        m_sample.fillPattern = std::int16_t(hit.index);
    StoreSample();
}

void CSetRoomDlg::OnMButtonDblClk(QPoint point)
{
    const SwatchHit hit = HitTestSwatch(point, colourRects_, patternRects_);
    // Only a colour swatch has a palette slot to edit.
    if (m_press.kind != SwatchKind::Colour || hit.kind != SwatchKind::Colour) return;
    // The slot is changed in place in m_colours; without a chosen colour it stays as it was.
    COLORREF& slot = m_colours.roomColours[std::size_t(hit.index)];
    if (const auto chosen = services_.ChooseColour(slot, m_colours.customColours)) slot = *chosen;
    update();
    swatches_->update();
    panel_.sampleView->update();
}

void CSetRoomDlg::PaintSwatches(QPainter& painter) const
{
    for (int slot = 0; slot < kRoomColourSwatchCount; ++slot) {
        const QColor colour = ToQColor(m_colours.roomColours[std::size_t(slot)]);
        // The pen has the swatch's own colour, so no frame shows; the rectangle is a pixel smaller
        // each way because the outline adds it.
        painter.setPen(QPen(colour, 0));
        painter.setBrush(colour);
        painter.drawRect(colourRects_[std::size_t(slot)].adjusted(0, 0, -1, -1));
    }
    for (int pattern = 0; pattern < kRoomPatternCount; ++pattern) {
        PaintPatternSwatch(painter, patternRects_[std::size_t(pattern)], pattern);
    }
}

void CSetRoomDlg::PaintSample(QPainter& painter, const QRect& frame) const
{
    // With no preset, m_sample is a blank RoomPreset, which would still be drawn as a room, so the
    // frame is just cleared.
    if (std::size_t(m_presetPos) >= g_roomPresetList.Count()) {
        painter.fillRect(frame, Qt::white);
        return;
    }
    PaintRoomSample(painter, frame, m_sample, m_colours.roomColours, g_fontName);
}

void CSetRoomDlg::accept()
{
    const std::filesystem::path file = g_dataFolder / kRoomPresetsFileName;
    // A failed write keeps the dialog open with the edits still in the list, so OK can be tried
    // again or Cancel can undo them.
    if (const std::error_code error = g_roomPresetList.Save(file)) {
        services_.ShowMessage(WriteFailureMessage(file.string(), error.value()));
        return;
    }
    QDialog::accept();
}

// Qt also ends the dialog this way for Esc and the window's close button, so those undo the preset
// edits too.
void CSetRoomDlg::reject()
{
    // The dialog adds and removes no preset, so the list is put back entry by entry.
    for (std::size_t n = 0; n < opening_.size(); ++n) SetRoomPreset(std::int32_t(n), opening_[n]);
    QDialog::reject();
}

void RunSetRoomDlg(RoomColourSettings& colours, UserServices& services, QWidget* parent)
{
    // colours is both input and output, copied back after exec() whatever the result was.
    CSetRoomDlg dialog(colours, services, parent);
    dialog.exec();
    colours = dialog.m_colours;
}
