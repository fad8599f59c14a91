/*
 * Edits an equipment symbol's category, item, base point and angle, and converts them to and from
 * the packed entity. Category and item clicks go into fields_ at once, and ShowCategory then
 * redraws the item list, paint buttons and preview from it. Base point and angle stay in their
 * widgets until TakeFields reads them. The paint colours are not part of the fields: they live in
 * global tables indexed by category.
 */
#include "dialogs/attributes/change_setubi_dlg.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/colour_button.h"
#include "dialogs/number_fields.h"
#include "dialogs/panels/equipment_category_icon.h"
#include "dialogs/preview_box.h"
#include "model/global_settings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <span>

namespace {

constexpr QSize kPreviewSize(100, 96);
constexpr NumberRange kAngleRange{0.0, 360.0};

// Indexed by item number, so the order of the entries matters: tree item 4 takes {0.06, 21, 16}.
constexpr PreviewPlacement kTrees[] = {{0.05, 11, 11}, {0.06, 19, 16}, {0.07, 31, 30},
                                       {0.05, 12, 11}, {0.06, 21, 16}, {0.07, 31, 30},
                                       {0.05, 12, 11}, {0.06, 20, 16}, {0.07, 31, 30}};
constexpr PreviewPlacement kDirectionMarks[] = {{0.06, 34, 17}, {0.06, 20, 16}, {0.06, 20, 16}};
constexpr int kTreeCategory = 8;
constexpr int kDirectionMarkCategory = 10;

// A category outside 0..11 paints in category 0's colours.
std::size_t PaintSlot(int category)
{
    return category >= 0 && category < int(kEquipCategoryCount) ? std::size_t(category) : 0;
}

}  // namespace

EquipmentAttributes EquipmentAttributesOf(const EntityRecord& equipment)
{
    EquipmentAttributes fields;
    // Category and item share one number: 312 is category 3, item 12.
    fields.category = equipment.subkind / 100;
    fields.item = equipment.subkind % 100;
    fields.basePoint = equipment.attr;
    // The angle is the third value; an entity with fewer values keeps the default of 0.
    if (equipment.values.size() >= 3) {
        // fmod keeps the sign, so a negative remainder is lifted by one turn: 765 becomes 45, 720
        // becomes 0 and -90 becomes 270.
        const float angle = std::fmod(equipment.values[2], 360.0f);
        fields.angle = angle < 0.0f ? angle + 360.0f : angle;
    }
    return fields;
}

Recreation EquipmentRecreation(const EntityRecord& old, const EquipmentAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::Fixture);
    r.input.kind = EK_EQUIPMENT;
    // The inverse of the split in EquipmentAttributesOf. It holds while item stays within 0 to 99,
    // as a larger one would run into the category.
    r.input.subkind = std::int16_t(100 * fields.category + fields.item);
    r.input.attr = std::int16_t(fields.basePoint);
    r.input.penCode = 0;
    r.values.assign(old.values.begin(), old.values.end());
    // Pads with zeros so that index 2 exists for the angle. Values before and after it carry over
    // from the old entity.
    if (r.values.size() < 3) r.values.resize(3, 0.0f);
    r.values[2] = fields.angle;
    return r;
}

// Trees and direction marks use the local tables, where an item outside the table gets a default
// PreviewPlacement instead of reading past the end. Other categories go to the shared lookup.
PreviewPlacement ChangeEquipmentPlacement(int category, int item)
{
    const auto from = [item](std::span<const PreviewPlacement> table) {
        return item >= 0 && std::size_t(item) < table.size() ? table[std::size_t(item)] : PreviewPlacement{};
    };
    if (category == kTreeCategory) return from(kTrees);
    if (category == kDirectionMarkCategory) return from(kDirectionMarks);
    return EquipmentPreviewPlacement(category, item);
}

void DrawChangeEquipmentPreview(DeviceContext& dc, int category, int item)
{
    SymbolPath path;
    path.Build(1, std::int16_t(category), std::int16_t(item), SP_REF_TOP_LEFT, 0.0f, 0.0f);
    DrawSymbolPath(dc, path, category, ChangeEquipmentPlacement(category, item));
    // The path is released only after DrawSymbolPath has finished with it.
    path.Free();
}

CChangeSetubiDlg::CChangeSetubiDlg(const EquipmentAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("設備作図属性変更", services, parent),
      fields_(fields),
      categories_(new QButtonGroup(this)),
      itemList_(new QListWidget),
      basePoint_(new QComboBox),
      angleEdit_(new QLineEdit),
      preview_(new CPreviewBox(kPreviewSize))
{
    // This call fills categoryButtons_, so it must come before a button is checked. A category
    // outside the range leaves them all unchecked.
    QGridLayout* categoryGrid = NewCategoryButtonGrid(categories_, categoryButtons_, devicePixelRatioF());
    if (fields_.category >= 0 && fields_.category < kEquipmentCategoryCount)
        categoryButtons_[std::size_t(fields_.category)]->setChecked(true);

    for (const char* text : kEquipmentBasePointNames) basePoint_->addItem(QString::fromUtf8(text));
    // An unknown base point shows as an empty choice, which TakeFields takes to mean that the old
    // value stays.
    basePoint_->setCurrentIndex(fields_.basePoint >= 0 && fields_.basePoint < 5 ? fields_.basePoint : -1);
    angleEdit_->setAlignment(Qt::AlignRight);
    angleEdit_->setText(QString::fromStdString(FormatFloatField(fields_.angle)));

    auto* fieldGrid = new QGridLayout;
    fieldGrid->addWidget(basePoint_, 0, 0, 1, 2);
    fieldGrid->addWidget(new QLabel(QString::fromUtf8("  角 度")), 1, 0);
    fieldGrid->addWidget(angleEdit_, 1, 1);
    const char* const paintLabels[] = {"　塗色１", "　塗色２"};
    for (int which = 0; which < 2; ++which) {
        CColourButton* button = new CColourButton;
        button->setFixedSize(48, 24);
        paintButtons_[std::size_t(which)] = button;
        fieldGrid->addWidget(new QLabel(QString::fromUtf8(paintLabels[which])), 2 + which, 0);
        fieldGrid->addWidget(button, 2 + which, 1, Qt::AlignLeft);
        // The loop variable is captured by value, so each button keeps its own 0 or 1.
        connect(button, &QPushButton::clicked, this, [this, which] { ChoosePaint(which); });
    }

    auto* middle = new QHBoxLayout;
    middle->addWidget(preview_, 0, Qt::AlignTop);
    middle->addWidget(itemList_);
    Body()->addLayout(categoryGrid);
    Body()->addLayout(middle);
    Body()->addLayout(fieldGrid);

    // Fills the list, colours and preview for the first time from the fields as given.
    ShowCategory();
    connect(categories_, &QButtonGroup::idClicked, this, &CChangeSetubiDlg::ChooseCategory);
    connect(itemList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means no current item and must not be stored as an item number.
        if (row < 0) return;
        fields_.item = row;
        ShowCategory();
    });
}

void CChangeSetubiDlg::ChooseCategory(int category)
{
    fields_.category = category;
    // The old item number may not exist in the new category, so the choice starts again at the
    // first item.
    fields_.item = 0;
    ShowCategory();
}

void CChangeSetubiDlg::ShowCategory()
{
    const std::span<const EquipmentCatalogueItem> items = EquipmentCatalogueItems(fields_.category);
    if (!items.empty()) {
        // Selecting a row in the refilled list would emit currentRowChanged, whose handler calls
        // this method again. Blocking the signal stops that loop and keeps fields_.item as it was.
        const QSignalBlocker quiet(itemList_);
        itemList_->clear();
        for (const EquipmentCatalogueItem& item : items) itemList_->addItem(QString::fromUtf8(item.name));
        itemList_->setCurrentRow(fields_.item);
    }
    const std::size_t slot = PaintSlot(fields_.category);
    paintButtons_[0]->SetColour(g_equipPaintColour1[slot]);
    paintButtons_[1]->SetColour(g_equipPaintColour2[slot]);
    // Category and item are captured by value, so the stored sample does not depend on later
    // changes to fields_; each change calls this method to set a new one.
    preview_->SetSample(
        [category = fields_.category, item = fields_.item](DeviceContext& dc, const IntRect&) {
            DrawChangeEquipmentPreview(dc, category, item);
        });
}

// The colour is the program's at once: Cancel does not take it back.
void CChangeSetubiDlg::ChoosePaint(int which)
{
    const std::optional<COLORREF> chosen = ChooseColour(Services());
    if (!chosen) return;
    // The same slot rule as in ShowCategory, so the colour changed is the one the button shows.
    const std::size_t slot = PaintSlot(fields_.category);
    (which == 0 ? g_equipPaintColour1 : g_equipPaintColour2)[slot] = *chosen;
    ShowCategory();
}

bool CChangeSetubiDlg::TakeFields()
{
    // The angle is checked before anything is stored, so a refused entry leaves both the angle and
    // the base point in fields_ unchanged.
    const FieldReading reading = ReadFloatField(angleEdit_->text().toStdString(), kAngleRange);
    if (!reading.Taken()) {
        RefuseEdit(angleEdit_, reading.refusal.c_str());
        return false;
    }
    fields_.angle = float(reading.value);
    // Index -1 is the empty choice, and the entity's own base point is kept.
    fields_.basePoint = basePoint_->currentIndex() < 0 ? fields_.basePoint : basePoint_->currentIndex();
    return true;
}
