// CChangeHashiraDlg "柱作図属性変更": a pillar's shape (five radios named by
// the user's pillar names), its centre in user coordinates and its size,
// with a sketch of the shape.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class CPreviewBox;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

inline constexpr int kPillarShapeCount = 5;

struct PillarAttributes {
    int shape = 0;   // 0 to 4
    float x = 0.0f;  // user coordinates
    float y = 0.0f;
    float size = 0.0f;  // mm
};

// A shape outside 0 to 4 (older files hold 5) opens as 0, so that one radio
// is always marked.
PillarAttributes PillarAttributesOf(const EntityRecord& pillar);
// Every value of the old pillar, the centre and size replaced.
Recreation PillarRecreation(const EntityRecord& old, const PillarAttributes& fields);

// The sketch of a shape, centred in `inner`: a square of 40 pixels, with its
// diagonals (1), a circle of radius 20 (2), or a circle of radius 29 (3) or
// 35 (4) showing round the white square, 4 with the diagonals too.
void DrawPillarSketch(DeviceContext& dc, const IntRect& inner, int shape);

class CChangeHashiraDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeHashiraDlg(const PillarAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const PillarAttributes& Fields() const { return fields_; }
    QRadioButton* ShapeRadio(int shape) const { return radios_.at(std::size_t(shape)); }
    QLineEdit* XEdit() const { return xEdit_; }
    QLineEdit* YEdit() const { return yEdit_; }
    QLineEdit* SizeEdit() const { return sizeEdit_; }

protected:
    bool TakeFields() override;

private:
    PillarAttributes fields_;
    std::array<QRadioButton*, kPillarShapeCount> radios_{};
    QButtonGroup* shapes_;
    CPreviewBox* sketch_;
    QLineEdit* xEdit_;
    QLineEdit* yEdit_;
    QLineEdit* sizeEdit_;
};
