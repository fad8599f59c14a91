/*
 * The window in which a part is chosen and its placement set. Selecting a file in the tree reads
 * it into the shared g_partsEntityList, puts scale and angle back to 1 and 0, and works out
 * m_extent, on which the preview, the caption and the reference point all depend. The fields write
 * to shared settings when an edit ends, while the caption already follows the scale as it is
 * typed. The shared part list is emptied when the window is made and again when it goes.
 */
#include "parts/pop_inport_dlg.h"

#include "dialogs/preview_box.h"
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "parts/part_file.h"
#include "parts/part_preview.h"
#include "parts/parts_tree_items.h"
#include "parts/parts_tree_scan.h"
#include "platform/cp932.h"
#include "platform/user_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace {

constexpr QSize kPreviewSize(260, 180);
constexpr QSize kCaptionSize(260, 24);
constexpr QSize kTreeSize(220, 300);
constexpr IntPoint kCaptionAt{5, 5};
// The position in this list is the value of g_partRefPointKind, so the order must not change by
// itself.
const char* const kBasePointNames[] = {" 中心配置", " 左上配置", " 左下配置"};

}  // namespace

CPopInportDlg::CPopInportDlg(UserServices& userServices, std::function<void(const std::string&)> showNotice,
                             QWidget* parent)
    : FloatingPicker("部品データ", EnterKey::Ignored, parent),
      m_tree(new QTreeWidget),
      m_preview(new CPreviewBox(kPreviewSize)),
      m_caption(new CPreviewBox(kCaptionSize)),
      m_basePointList(new QComboBox),
      m_scaleEdit(new QLineEdit),
      m_angleEdit(new QLineEdit),
      services_(userServices),
      refusal_(userServices)
{
    m_tree->setHeaderHidden(true);
    // Long folder paths scroll rather than lose their ends.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setMinimumSize(kTreeSize);
    for (const char* name : kBasePointNames) m_basePointList->addItem(QString::fromUtf8(name));
    // Room for ten digits in the field's own font.
    const int fieldWidth = m_scaleEdit->fontMetrics().horizontalAdvance("0000000000");
    m_scaleEdit->setMaximumWidth(fieldWidth);
    m_angleEdit->setMaximumWidth(fieldWidth);

    // The samples read the part and extent at the time they paint, so after a change an update()
    // of the box is enough. Without a part or an extent the box stays empty.
    m_preview->SetSample([this](DeviceContext& dc, const IntRect& inner) {
        if (g_partsEntityList.first() && m_extent)
            DrawPartPreview(dc, g_partsEntityList, MapPreview(*m_extent, inner));
    });
    m_caption->SetSample([this](DeviceContext& dc, const IntRect&) {
        if (const std::optional<std::string> caption = PartSizeCaption(m_extent, m_captionScale))
            DrawSampleText(dc, kCaptionAt, Utf8ToCp932(*caption));
    });

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel("基準点位置"), 0, 0);
    settings->addWidget(m_basePointList, 0, 1, 1, 2);
    settings->addWidget(new QLabel("倍率"), 1, 0);
    settings->addWidget(m_scaleEdit, 1, 1);
    // The scale is a factor: 1 places the part as drawn.
    settings->addWidget(new QLabel("倍"), 1, 2);
    settings->addWidget(new QLabel("角度"), 2, 0);
    settings->addWidget(m_angleEdit, 2, 1);
    settings->addWidget(new QLabel("度"), 2, 2);
    settings->setColumnStretch(3, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_preview);
    right->addWidget(m_caption);
    right->addLayout(settings);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(right);

    PlaceShiftedLeft();
    ShowSettings();
    // Owned by the tree, so no pointer is kept. It is made before the selection signal is
    // connected, so the fills of its first slice don't reach OnSelChanged; a later fill can.
    new PartsTreeScan(*m_tree, g_partsFolder, false, std::move(showNotice));
    // Clears what an earlier use of the window left in the shared state, so no part is ready for
    // placing until a file is chosen.
    g_partRefX = 0.0f;
    g_partRefY = 0.0f;
    g_partsEntityList.FreeAll();

    // Connected last, so that filling the controls above is not taken for the user's input.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CPopInportDlg::OnSelChanged);
    connect(m_basePointList, &QComboBox::currentIndexChanged, this, &CPopInportDlg::OnBasePointChange);
    connect(m_scaleEdit, &QLineEdit::editingFinished, this,
            [this] { TakeField(*m_scaleEdit, g_partScale, kPartScaleRange); });
    connect(m_angleEdit, &QLineEdit::editingFinished, this,
            [this] { TakeField(*m_angleEdit, g_partAngle, kPartAngleRange); });
    // textChanged also comes from setText(), unless the field's signals are blocked.
    connect(m_scaleEdit, &QLineEdit::textChanged, this, &CPopInportDlg::OnScaleChange);
}

CPopInportDlg::~CPopInportDlg()
{
    // The window's going can take the focus from a field while its controls
    // still exist but this object no longer does.
    disconnect(m_scaleEdit, nullptr, this, nullptr);
    disconnect(m_angleEdit, nullptr, this, nullptr);
    g_partsEntityList.FreeAll();
}

// Puts the settings in force into the controls without setting off their handlers. The angle field
// needs no blocker, as just its editingFinished is connected and setText() does not emit that.
// With the scale field silent, OnScaleChange doesn't run, so m_captionScale is set here.
void CPopInportDlg::ShowSettings()
{
    const QSignalBlocker quietList(m_basePointList);
    const QSignalBlocker quietScale(m_scaleEdit);
    m_basePointList->setCurrentIndex(g_partRefPointKind);
    m_scaleEdit->setText(QString::fromStdString(FormatFloatField(g_partScale)));
    m_angleEdit->setText(QString::fromStdString(FormatFloatField(g_partAngle)));
    m_captionScale = g_partScale;
}

// Ends in one of three ways: text that can't be read is refused with a message, a number out of
// range is replaced by the value in force, and anything else becomes the setting.
void CPopInportDlg::TakeField(QLineEdit& field, float& setting, NumberRange range)
{
    // The message takes the focus from the field, which would end the
    // editing once more while it is shown.
    if (refusal_.Pending()) return;
    const FieldReading reading = ReadFloatField(field.text().toStdString());
    if (!reading.Taken()) {
        refusal_.Refuse(field, reading.refusal, FormatFloatField(setting));
        return;
    }
    // Both ends of the range are allowed. Putting the old text back fires textChanged, so for the
    // scale field the caption returns to the scale in force too.
    if (reading.value < range.low || reading.value > range.high) {
        // Out of range the value in force comes back without a word.
        field.setText(QString::fromStdString(FormatFloatField(setting)));
        return;
    }
    setting = float(reading.value);
}

void CPopInportDlg::OnSelChanged(QTreeWidgetItem* item)
{
    // `item` is null when the tree has no current item, as after it is cleared; the empty path
    // then takes the early return below.
    const std::filesystem::path file = item ? PartsTreeItemPath(*item) : std::filesystem::path();
    std::error_code error;
    // A folder, the root, or a file gone since the scan: the part read last
    // stays.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        Repaint();
        return;
    }
    // The part is shown, and placed, as drawn.
    g_partScale = 1.0f;
    g_partAngle = 0.0f;
    // Has to follow the two resets, since it copies them into the fields and the caption's scale.
    ShowSettings();
    m_extent.reset();
    // Zeroed here because SetReferencePoint leaves the point alone when the new part has no
    // extent; the former part's point would otherwise remain.
    g_partRefX = 0.0f;
    g_partRefY = 0.0f;
    const std::vector<std::string> said = ReadPartFile(file, g_partsEntityList);
    m_extent = ComputeExtent(g_partsEntityList);
    SetReferencePoint();
    Repaint();
    // Held back until the list, the extent and the reference point belong to the same part, so
    // that a repaint while a message is up finds them in step.
    for (const std::string& message : said) services_.ShowMessage(message);
}

void CPopInportDlg::OnBasePointChange(int index)
{
    // Qt gives -1 when the list has no current entry. The preview needs no repaint, since its
    // mapping depends on the extent and not on the reference point.
    if (index < 0 || index == g_partRefPointKind) return;
    g_partRefPointKind = index;
    SetReferencePoint();
}

// With 1 in force and 2 typed, the caption shows the doubled size at once, while g_partScale stays
// 1 until the edit ends. Text that can't be read, such as a half-typed number, leaves the caption
// at the last scale that could.
void CPopInportDlg::OnScaleChange()
{
    const FieldReading reading = ReadFloatField(m_scaleEdit->text().toStdString());
    if (!reading.Taken()) return;
    m_captionScale = reading.value;
    m_caption->update();
}

// Must run again whenever the extent or the kind of base point changes, as the shared point is a
// stored result. The kind chosen before a part is read takes effect when OnSelChanged calls this.
void CPopInportDlg::SetReferencePoint()
{
    if (!m_extent) return;
    const Point2 reference = ReferencePoint(*m_extent, g_partRefPointKind);
    g_partRefX = float(reference.x);
    g_partRefY = float(reference.y);
}

void CPopInportDlg::Repaint()
{
    m_preview->update();
    m_caption->update();
}
