/*
 * Edits a fitting's type, direction and wall allowance, and converts them to and from the entity.
 * The direction depends on the type, so the dialog keeps the entity's own direction in
 * entityDirection_ and derives fields_.direction from it whenever a type is chosen. ShowDirection
 * then brings the radios and the preview in line with fields_. Both button groups are
 * non-exclusive, so the code sets their marks itself.
 */
#include "dialogs/attributes/change_tategu_dlg.h"

#include "dialogs/attributes/fitting_preview.h"
#include "dialogs/panels/fitting_icon.h"
#include "dialogs/preview_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr std::int16_t kPolylineFitting = EK_FITTING_POLYLINE;
constexpr QSize kPreviewSize(112, 120);

}  // namespace

// Polyline fittings store the direction reversed: 0 becomes 1 and anything else 0. For 0 and 1 the
// mapping undoes itself, so the same function serves for reading and for writing.
int FittingDirectionOf(std::int16_t kind, std::int16_t attr)
{
    if (kind == kPolylineFitting) return attr == 0 ? 1 : 0;
    return attr;
}

FittingAttributes FittingAttributesOf(const EntityRecord& fitting)
{
    return {fitting.kind, fitting.subkind, FittingDirectionOf(fitting.kind, fitting.attr),
            fitting.penCode != 0 ? 1 : 0};
}

Recreation FittingRecreation(const EntityRecord& old, const FittingAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::Symbol);
    r.input.kind = fields.kind;
    r.input.subkind = fields.subkind;
    // Uses the new kind, not the old one, because the kind decides whether the direction is
    // reversed.
    r.input.attr = std::int16_t(FittingDirectionOf(fields.kind, std::int16_t(fields.direction)));
    r.input.penCode = std::int16_t(fields.considerWall != 0 ? 1 : 0);
    r.colour = 0;
    // All points are kept only when a polyline fitting stays one. Otherwise the result has exactly
    // four values: ten are cut to the first four, and two are padded with two zeros.
    const bool polyline = old.kind == kPolylineFitting && fields.kind == kPolylineFitting;
    const std::size_t count = polyline ? old.values.size() : std::min<std::size_t>(4, old.values.size());
    r.values.assign(old.values.begin(), old.values.begin() + std::ptrdiff_t(count));
    r.values.resize(polyline ? count : 4, 0.0f);
    return r;
}

CChangeTateguDlg::CChangeTateguDlg(const FittingAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("建具作図属性変更", services, parent),
      fields_(fields),
      entityDirection_(fields.direction),
      fittingIndex_(FittingIndexOf(fields.kind, fields.subkind)),
      fittings_(new QButtonGroup(this)),
      directions_(new QButtonGroup(this)),
      wallCheck_(new QCheckBox(QString::fromUtf8("壁考慮"))),
      preview_(new CPreviewBox(kPreviewSize))
{
    // Fills fittingButtons_, which the lines below and ChooseFitting index.
    QGridLayout* grid = NewFittingButtonGrid(fittings_, fittingButtons_, devicePixelRatioF());
    // With no button for the edited fitting, none is checked.
    fittings_->setExclusive(false);
    if (fittingIndex_) fittingButtons_[std::size_t(*fittingIndex_)]->setChecked(true);

    auto* right = new QVBoxLayout;
    const char* const texts[] = {"①方向", "②方向", "③方向", "④方向"};
    for (int direction = 0; direction < 4; ++direction) {
        auto* radio = new QRadioButton(QString::fromUtf8(texts[direction]));
        directionRadios_[std::size_t(direction)] = radio;
        directions_->addButton(radio, direction);
        right->addWidget(radio);
    }
    // In an exclusive group Qt would not let ShowDirection uncheck the marked radio, which it
    // needs when no radio matches the direction.
    directions_->setExclusive(false);
    right->addStretch();
    right->addWidget(wallCheck_);
    wallCheck_->setChecked(fields_.considerWall != 0);

    auto* row = new QHBoxLayout;
    row->addLayout(grid);
    row->addWidget(preview_, 0, Qt::AlignTop);
    row->addLayout(right);
    Body()->addLayout(row);

    // A fitting without a button keeps its direction as read from the entity.
    if (fittingIndex_) fields_.direction = DirectionFor(*fittingIndex_, entityDirection_);
    ShowDirection();
    connect(fittings_, &QButtonGroup::idClicked, this, &CChangeTateguDlg::ChooseFitting);
    connect(directions_, &QButtonGroup::idClicked, this, [this](int direction) {
        fields_.direction = direction;
        ShowDirection();
    });
}

void CChangeTateguDlg::ChooseFitting(int index)
{
    fittingIndex_ = index;
    // The group does not clear the previous button, and a click on the checked one toggles it off;
    // the loop leaves just the chosen one checked.
    for (int i = 0; i < kFittingVariantCount; ++i) fittingButtons_[std::size_t(i)]->setChecked(i == index);
    const FittingVariant& variant = TateguKindTable[std::size_t(index)];
    fields_.kind = variant.kind;
    fields_.subkind = variant.subkind;
    // Each fitting starts again from the edited fitting's own direction.
    fields_.direction = DirectionFor(index, entityDirection_);
    ShowDirection();
}

void CChangeTateguDlg::ShowDirection()
{
    // Without a known fitting the count is 0 and the four radios are disabled. One can still be
    // marked, since the mark follows fields_.direction.
    const int count = fittingIndex_ ? DirectionCountOf(*fittingIndex_) : 0;
    for (int direction = 0; direction < 4; ++direction) {
        QRadioButton* radio = directionRadios_[std::size_t(direction)];
        radio->setEnabled(direction < count);
        radio->setChecked(direction == fields_.direction);
    }
    if (!fittingIndex_) {
        // A sample that draws nothing replaces any earlier one.
        preview_->SetSample([](DeviceContext&, const IntRect&) {});
        return;
    }
    // Index and direction are captured by value, so each change needs a new call to this method to
    // reach the preview.
    preview_->SetSample([index = *fittingIndex_, direction = fields_.direction](
                            DeviceContext& dc, const IntRect&) { DrawFittingPreview(dc, index, direction); });
}

bool CChangeTateguDlg::TakeFields()
{
    // The wall allowance is the one field not yet in fields_; kind, subkind and direction were
    // stored as they were clicked.
    fields_.considerWall = wallCheck_->isChecked() ? 1 : 0;
    return true;
}
