/*
 * Lets the user pick an equipment category, an item in it, the wall allowance and the reference
 * point, and keeps each choice in a global setting. The constructor first brings the controls in
 * line with those globals and only then connects the signals, so opening the picker does not run
 * the handlers. A category click resets the item to 0 and refills the list; a row change stores
 * the item. Both then ask the preview to repaint, which reads the two globals afresh.
 */
#include "dialogs/panels/pop_setubi_dlg.h"

#include "dialogs/panels/equipment_category_icon.h"
#include "dialogs/panels/equipment_preview.h"
#include "dialogs/preview_box.h"
#include "model/global_settings.h"
#include "symbols/equipment/equipment_catalogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Large enough for every item at its preview placement (they reach
// x = 96 and y = 88).
constexpr QSize kPreviewSize(100, 96);
constexpr int kListRows = 9;

}  // namespace

CPopSetubiDlg::CPopSetubiDlg(QWidget* parent)
    : FloatingPicker("設備作図", EnterKey::Ignored, parent),
      m_itemList(new QListWidget),
      m_preview(new CPreviewBox(kPreviewSize)),
      m_wallCheck(new QCheckBox("壁厚を考慮")),
      m_refPointList(new QComboBox),
      m_categories(new QButtonGroup(this))
{
    QGridLayout* categories = NewCategoryButtonGrid(m_categories, m_categoryButtons, devicePixelRatioF());
    m_itemList->setFixedHeight(m_itemList->fontMetrics().height() * kListRows);
    for (const char* name : kEquipmentBasePointNames) m_refPointList->addItem(QString::fromUtf8(name));

    // The sample captures nothing and reads the globals each time it is painted, so a handler need
    // only set them and call update().
    m_preview->SetSample(
        [](DeviceContext& dc, const IntRect&) { DrawEquipmentSample(dc, g_equipCategory, g_pickerItem); });
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(m_itemList, 1);
    itemRow->addWidget(m_preview, 0, Qt::AlignTop);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(m_wallCheck);
    optionRow->addStretch();
    optionRow->addWidget(m_refPointList);
    // Columns count from 0, so columnCount() names the one just past the last button column.
    // Giving it the stretch makes it take the spare width and keeps the buttons together at the
    // left.
    categories->setColumnStretch(categories->columnCount(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(categories);
    layout->addLayout(itemRow);
    layout->addLayout(optionRow);

    Place();
    // The list must be filled before the item is tested, as its count is the upper limit. A
    // category out of range leaves the list empty, and g_pickerItem then falls back to 0.
    FillItemList(g_equipCategory);
    // The list shows the item the tool will place: the one chosen last when
    // the category has it, else the first (the stairs picker leaves its side
    // in g_pickerItem).
    if (g_pickerItem >= 0 && g_pickerItem < m_itemList->count()) {
        const QSignalBlocker quiet(m_itemList);
        m_itemList->setCurrentRow(g_pickerItem);
    } else {
        g_pickerItem = 0;
    }
    // A category out of range leaves every category button as it was built.
    if (g_equipCategory >= 0 && g_equipCategory < kCategoryCount)
        m_categoryButtons[std::size_t(g_equipCategory)]->setChecked(true);
    m_wallCheck->setChecked(g_allowForWallThickness != 0);
    m_refPointList->setCurrentIndex(g_equipRefPoint);

    connect(m_categories, &QButtonGroup::idClicked, this, &CPopSetubiDlg::OnCategory);
    connect(m_itemList, &QListWidget::currentRowChanged, this, &CPopSetubiDlg::OnItemChange);
    connect(m_wallCheck, &QCheckBox::clicked, this,
            [](bool ticked) { g_allowForWallThickness = ticked ? 1 : 0; });
    connect(m_refPointList, &QComboBox::currentIndexChanged, this, &CPopSetubiDlg::OnRefPointChange);
}

void CPopSetubiDlg::FillItemList(int category)
{
    if (category < 0 || category >= kCategoryCount) return;
    // Filling is not a choice of the user's: g_pickerItem is the caller's.
    const QSignalBlocker quiet(m_itemList);
    m_itemList->clear();
    for (const EquipmentCatalogueItem& item : EquipmentCatalogueItems(category))
        m_itemList->addItem(QString::fromUtf8(item.name));
    m_itemList->setCurrentRow(0);
}

// The item is reset here because FillItemList selects row 0 with signals blocked, so OnItemChange
// neither stores it nor repaints the preview.
void CPopSetubiDlg::OnCategory(int category)
{
    g_equipCategory = std::int16_t(category);
    g_pickerItem = 0;
    FillItemList(category);
    m_preview->update();
}

void CPopSetubiDlg::OnItemChange(int row)
{
    // The list reports -1 when no row is current; the last item is then kept.
    if (row < 0) return;
    g_pickerItem = std::int16_t(row);
    m_preview->update();
}

void CPopSetubiDlg::OnRefPointChange(int index)
{
    // A combo box reports -1 when nothing is selected, and the stored reference point then stays.
    if (index < 0) return;
    g_equipRefPoint = std::int16_t(index);
}
