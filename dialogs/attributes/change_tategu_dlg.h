// CChangeTateguDlg "建具作図属性変更": a door or window turned into any of
// the 24 fittings (icon buttons in six rows of four), its direction among
// those the fitting has, and the wall allowance, with a preview.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "symbols/fitting_variants.h"
#include "tools/framework/entity_recreation.h"

#include <array>
#include <optional>

class CPreviewBox;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QToolButton;

struct FittingAttributes {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    int direction = 0;  // as the dialog shows it: kind 123 inverted
    int considerWall = 0;
};

// Kind 123 stores its side the other way round from the dialog's directions.
int FittingDirectionOf(std::int16_t kind, std::int16_t attr);
FittingAttributes FittingAttributesOf(const EntityRecord& fitting);
// The fitting in its new kind: four values, or all of them from one
// polyline fitting to another, with the direction and wall switch.
Recreation FittingRecreation(const EntityRecord& old, const FittingAttributes& fields);

class CChangeTateguDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeTateguDlg(const FittingAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const FittingAttributes& Fields() const { return fields_; }
    QToolButton* FittingButton(int index) const { return fittingButtons_.at(std::size_t(index)); }
    QRadioButton* DirectionRadio(int direction) const { return directionRadios_.at(std::size_t(direction)); }
    QCheckBox* WallCheck() const { return wallCheck_; }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void ChooseFitting(int index);
    void ShowDirection();

    FittingAttributes fields_;
    int entityDirection_;
    std::optional<int> fittingIndex_;
    std::array<QToolButton*, kFittingVariantCount> fittingButtons_{};
    std::array<QRadioButton*, 4> directionRadios_{};
    QButtonGroup* fittings_;
    QButtonGroup* directions_;
    QCheckBox* wallCheck_;
    CPreviewBox* preview_;
};
