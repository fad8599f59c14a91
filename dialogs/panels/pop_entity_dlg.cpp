#include "dialogs/panels/pop_entity_dlg.h"

#include "dialogs/colour_button.h"
#include "dialogs/line_combo_box.h"
#include "dialogs/panels/floating_picker.h"
#include "dialogs/panels/general_tool_icons.h"
#include "dialogs/pen_combo_box.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/framework/general_tool_modes.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

constexpr int kButtonColumns = 4;
constexpr int kIconSize = 24;
constexpr int kVisibleModes = 9;  // the line tool's, the most of any tool

const char* const kToolNames[] = {
    "点",
    "線",
    "曲線",
    "円・円弧",
    "多角形",
    "文字",
    "寸法",
    "伸縮・カット・接合",
    "コーナー",
    "移動・複写・反転",
    "ハッチング・塗りつぶし",
    "画像",
};

QToolButton* IconButton(const QIcon& icon, const char* tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolTip(QString::fromUtf8(tip));
    return button;
}

}  // namespace

CPopEntityDlg::CPopEntityDlg(CQuendol2Doc& document, GeneralToolPickerHost host, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      document_(document),
      host_(std::move(host)),
      picking_(host_),
      toolGroup_(new QButtonGroup(this)),
      m_snapSwitch(IconButton(SnapSwitchIcon(), "スナップ", this)),
      m_modeList(new QListWidget(this)),
      m_lineCombo(new CLineComboBox(this)),
      m_penCombo(new CPenComboBox(this)),
      m_swatch(new CColourButton(this))
{
    setWindowTitle("汎用ツール");
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    for (int kind = 0; kind < kGeneralToolKinds; ++kind) {
        QToolButton* button = IconButton(GeneralToolIcon(kind), kToolNames[kind], this);
        toolGroup_->addButton(button, kind);
        buttons->addWidget(button, kind / kButtonColumns, kind % kButtonColumns);
        toolButtons_[std::size_t(kind)] = button;
    }
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_snapSwitch);
    lineRow->addWidget(m_lineCombo, 1);
    auto* penRow = new QHBoxLayout;
    penRow->addWidget(m_penCombo, 1);
    penRow->addWidget(m_swatch);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addLayout(buttons);
    column->addWidget(m_modeList);
    column->addLayout(lineRow);
    column->addLayout(penRow);
    m_swatch->setFixedSize(m_penCombo->sizeHint().height() + 8, m_penCombo->sizeHint().height());
    m_swatch->setToolTip("ペンの色");
    m_lineCombo->setToolTip("線種");
    m_penCombo->setToolTip("ペン");

    // The line styles and pens, and the colour of the current pen.
    for (const std::int32_t code : kLineTypeSamples) m_lineCombo->AddItem(code);
    m_lineCombo->setCurrentIndex(g_lineStyle >= 0 && g_lineStyle < m_lineCombo->count() ? g_lineStyle : -1);
    m_snapSwitch->setChecked(g_snapEnabled != 0);
    FillPenCombo();
    GeneralToolPicking::TakeCurrentPenColour();

    if (QAbstractButton* current = toolGroup_->button(g_generalToolIndex)) current->setChecked(true);
    FillSubModeList(g_generalToolIndex);
    m_modeList->setFixedHeight(kVisibleModes * m_modeList->sizeHintForRow(0) + 2 * m_modeList->frameWidth());
    // The mode's box first, so that the picker sees where the bar stands.
    SelectModeRow(picking_.Open());
    PlaceAtPickerPosition();
    PaintColourSwatch(g_penColour);

    connect(toolGroup_, &QButtonGroup::idClicked, this, &CPopEntityDlg::OnToolButton);
    connect(m_modeList, &QListWidget::currentRowChanged, this, &CPopEntityDlg::OnModeChange);
    connect(m_lineCombo, &QComboBox::activated, this, &CPopEntityDlg::OnLineStyleChange);
    connect(m_snapSwitch, &QToolButton::clicked, this, &CPopEntityDlg::OnSnapSwitch);
    connect(m_penCombo, &QComboBox::activated, this, &CPopEntityDlg::OnPenChange);
    connect(m_swatch, &QPushButton::clicked, this, &CPopEntityDlg::OnColourButton);
    document_.Neighbours().penColoursChanged = [this] { RefreshPenCombo(); };
}

CPopEntityDlg::~CPopEntityDlg()
{
    document_.Neighbours().penColoursChanged = nullptr;
    // The box of a general tool goes with the picker.
    if (host_.showOperationBox) host_.showOperationBox(0);
}

void CPopEntityDlg::RefreshPenCombo()
{
    FillPenCombo();
    PaintColourSwatch(GeneralToolPicking::TakeCurrentPenColour());
}

void CPopEntityDlg::OnToolButton(int toolKind)
{
    picking_.ChooseTool(toolKind);
    FillSubModeList(toolKind);
}

void CPopEntityDlg::OnModeChange(int row)
{
    picking_.ChooseMode(row);
}

void CPopEntityDlg::OnLineStyleChange(int index)
{
    GeneralToolPicking::ChooseLineStyle(index);
}

void CPopEntityDlg::OnSnapSwitch(bool on)
{
    GeneralToolPicking::SetSnap(on);
}

void CPopEntityDlg::OnPenChange(int index)
{
    if (const std::optional<COLORREF> colour = GeneralToolPicking::ChoosePen(index))
        PaintColourSwatch(*colour);
}

void CPopEntityDlg::OnColourButton()
{
    const std::optional<COLORREF> colour = ChooseColour(document_.GetUserServices());
    if (!colour) return;
    GeneralToolPicking::TakePenColour(*colour);
    PaintColourSwatch(*colour);
    FillPenCombo();
}

void CPopEntityDlg::FillSubModeList(int toolKind)
{
    const auto modes = GeneralToolModes(toolKind);
    if (modes.empty()) return;
    const QSignalBlocker quiet(m_modeList);
    m_modeList->clear();
    for (const GeneralToolMode& mode : modes) m_modeList->addItem(QString::fromUtf8(mode.name));
    m_modeList->setCurrentRow(0);
}

void CPopEntityDlg::SelectModeRow(int row)
{
    const QSignalBlocker quiet(m_modeList);
    m_modeList->setCurrentRow(row);
}

void CPopEntityDlg::FillPenCombo()
{
    m_penCombo->clear();
    for (const COLORREF colour : g_penColours) m_penCombo->AddItem(colour);
    m_penCombo->setCurrentIndex(g_penIndex >= 0 && g_penIndex < m_penCombo->count() ? g_penIndex : 0);
}

void CPopEntityDlg::PaintColourSwatch(COLORREF colour)
{
    m_swatch->SetColour(colour);
}

void CPopEntityDlg::PlaceAtPickerPosition()
{
    adjustSize();
    const IntPoint origin = PickerOrigin(g_pickerX, g_pickerY, g_screenWidth);
    // For a window, the geometry is that of its client area; the title bar
    // the window system adds above it is not known before the window shows.
    QRect client(QPoint(origin.x, origin.y), size());
    if (host_.surroundings) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const QRect frame = client.adjusted(0, -titleBar, 0, 0);
        client.moveTopLeft(PickerPlace(frame, host_.surroundings()) + QPoint(0, titleBar));
    }
    setGeometry(client);
    placedAt_ = client.topLeft();
}

void CPopEntityDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!m_positioned) return;
    // The window system may fit the picker's frame on the screen after it
    // shows, moving it by no more than the frame's width: that is not the
    // user's move, and the remembered place stays.
    const QPoint shift = geometry().topLeft() - placedAt_;
    const QPoint frame = geometry().topLeft() - frameGeometry().topLeft();
    if (std::abs(shift.x()) <= frame.x() && std::abs(shift.y()) <= frame.y()) return;
    g_pickerX = geometry().x();
    g_pickerY = geometry().y();
}

void CPopEntityDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The move to the remembered place reaches the window as it is first
    // shown; moves from then on are the user's.
    m_positioned = true;
}

void CPopEntityDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The frame lets go at once, so that "汎用機能" makes a new picker even
    // before this one is gone.
    if (host_.releasePicker) host_.releasePicker();
    deleteLater();
}
