#include "dialogs/attributes/change_hashira_dlg.h"

#include "dialogs/number_display.h"
#include "dialogs/preview_box.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The edits take what the number display writes, and no more.
constexpr int kPillarEditLength = 10;

}  // namespace

PillarAttributes PillarAttributesOf(const EntityRecord& pillar)
{
    PillarAttributes fields;
    fields.shape = pillar.subkind >= 0 && pillar.subkind < kPillarShapeCount ? pillar.subkind : 0;
    if (pillar.values.size() >= 3) {
        fields.x = UserX(pillar.values[0]);
        fields.y = UserY(pillar.values[1]);
        fields.size = pillar.values[2];
    }
    return fields;
}

Recreation PillarRecreation(const EntityRecord& old, const PillarAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::Symbol);
    r.input.kind = EK_PILLAR;
    r.input.subkind = std::int16_t(fields.shape);
    r.values.assign(old.values.begin(), old.values.end());
    if (r.values.size() < 3) r.values.resize(3, 0.0f);
    r.values[0] = WorldX(fields.x);
    r.values[1] = WorldY(fields.y);
    r.values[2] = fields.size;
    return r;
}

void DrawPillarSketch(DeviceContext& dc, const IntRect& inner, int shape)
{
    const int cx = (inner.left + inner.right) / 2;
    const int cy = (inner.top + inner.bottom) / 2;
    const auto around = [cx, cy](int r) { return IntRect{cx - r, cy - r, cx + r, cy + r}; };
    const auto diagonals = [&dc, cx, cy] {
        dc.MoveTo({cx - 20, cy - 20});
        dc.LineTo({cx + 20, cy + 20});
        dc.MoveTo({cx + 20, cy - 20});
        dc.LineTo({cx - 20, cy + 20});
    };
    dc.SelectBrush({BrushStyle::Solid, 0xFFFFFF});
    switch (shape) {
        case 0:
            dc.Rectangle(around(20));
            break;
        case 1:
            dc.Rectangle(around(20));
            diagonals();
            break;
        case 2:
            dc.Ellipse(around(20));
            break;
        case 3:
            dc.Ellipse(around(29));
            dc.Rectangle(around(20));
            break;
        case 4:
            dc.Ellipse(around(35));
            dc.Rectangle(around(20));
            diagonals();
            break;
        default:
            break;
    }
}

CChangeHashiraDlg::CChangeHashiraDlg(const PillarAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("柱作図属性変更", services, parent),
      fields_(fields),
      shapes_(new QButtonGroup(this)),
      sketch_(new CPreviewBox({104, 112}))
{
    auto* sketchGroup = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(sketchGroup))->addWidget(sketch_);

    auto* shapeGroup = new QGroupBox(QString::fromUtf8(" 柱形状 "));
    auto* shapeLayout = new QVBoxLayout(shapeGroup);
    for (int shape = 0; shape < kPillarShapeCount; ++shape) {
        auto* radio =
            new QRadioButton(QString::fromStdString(Cp932ToUtf8(g_pillarNames[std::size_t(shape)])));
        radios_[std::size_t(shape)] = radio;
        shapes_->addButton(radio, shape);
        shapeLayout->addWidget(radio);
    }
    radios_[std::size_t(fields_.shape)]->setChecked(true);

    auto* placeGroup = new QGroupBox(QString::fromUtf8(" 座標・サイズ "));
    auto* grid = new QGridLayout(placeGroup);
    xEdit_ = AddNumberEdit(grid, 0, "配置Ｘ座標", true);
    yEdit_ = AddNumberEdit(grid, 1, "配置Ｙ座標", true);
    sizeEdit_ = AddNumberEdit(grid, 2, "柱サイズ", false);
    for (QLineEdit* edit : {xEdit_, yEdit_, sizeEdit_}) edit->setMaxLength(kPillarEditLength);
    ShowNumber(xEdit_, fields_.x);
    ShowNumber(yEdit_, fields_.y);
    ShowNumber(sizeEdit_, fields_.size);

    auto* row = new QHBoxLayout;
    row->addWidget(sketchGroup);
    row->addWidget(shapeGroup);
    row->addWidget(placeGroup);
    Body()->addLayout(row);

    const auto showSketch = [this] {
        sketch_->SetSample([shape = fields_.shape](DeviceContext& dc, const IntRect& inner) {
            DrawPillarSketch(dc, inner, shape);
        });
    };
    showSketch();
    connect(shapes_, &QButtonGroup::idClicked, this, [this, showSketch](int shape) {
        fields_.shape = shape;
        showSketch();
    });
}

bool CChangeHashiraDlg::TakeFields()
{
    PillarAttributes taken = fields_;
    if (!CheckEdits(
            {{xEdit_, "配置Ｘ座標値が入力されていません！", "配置Ｘ座標の入力に誤りがあります！", &taken.x},
             {yEdit_, "配置Ｙ座標値が入力されていません！", "配置Ｙ座標の入力に誤りがあります！", &taken.y},
             {sizeEdit_, "柱サイズが入力されていません！", "柱サイズの入力に誤りがあります！", &taken.size}}))
        return false;
    // A pillar of no size cannot be drawn or picked again.
    if (!(taken.size > 0.0f)) {
        RefuseEdit(sizeEdit_, "柱サイズの入力に誤りがあります！");
        return false;
    }
    fields_ = taken;
    return true;
}
