/*
 * Changes how a figure is drawn while its geometry stays as it is. LineLookDialog holds the line
 * type and colour handling for curves and polygons, whose own classes only choose a caption and
 * whether there is a preview; CChangePaintDlg does the same job for a single fill colour. The
 * recreation functions copy the old entity's values and put the new look on top. Nothing is typed
 * in these dialogs, so both TakeFields methods succeed without checks.
 */
#include "dialogs/attributes/change_look_dlgs.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/preview_box.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kWaveSize = 79;

// The curve preview: a wave of one and a half periods across a 79-pixel
// square whose corner is as far in as the square is from the sides.
void DrawWave(DeviceContext& dc, const IntRect& r)
{
    // A 100 by 90 rectangle gives k = 21 / 2 = 10 and top = 11 / 2 = 5.
    const int k = (r.right - r.left - kWaveSize) / 2;
    const int top = (r.bottom - r.top - kWaveSize) / 2;
    std::vector<IntPoint> wave;
    for (int x = 4; x <= kWaveSize - 4; ++x) {
        // The phase runs from 0 at x = 4 to three pi at x = 75, so the wave starts and ends on the
        // middle line.
        const double phase = 3.0 * std::numbers::pi * (x - 4) / (kWaveSize - 8);
        // Y grows downwards, hence the minus: the first half wave rises. The crests reach 39 - 24
        // = 15 and the trough 39 + 24 = 63 within the square.
        wave.push_back({k + x, top + kWaveSize / 2 - int(std::lround(24.0 * std::sin(phase)))});
    }
    dc.Polyline(wave);
}

QGroupBox* PreviewGroup(CPreviewBox* preview)
{
    auto* group = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(group))->addWidget(preview);
    return group;
}

}  // namespace

LineLookAttributes LineLookAttributesOf(const EntityRecord& figure)
{
    return {PenNumberOf(figure.penCode), LineTypeOf(figure.penCode), figure.colour};
}

std::int16_t PenCodeOfLook(const LineLookAttributes& fields)
{
    return PenCodeOf(fields.lineType, fields.penNumber);
}

Recreation PolygonRecreation(const EntityRecord& old, const LineLookAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    // The dialog never alters the pen number, so through it only the line type can change this
    // code.
    r.input.penCode = PenCodeOfLook(fields);
    r.values.assign(old.values.begin(), old.values.end());
    r.colour = fields.colour;
    return r;
}

Recreation FillRecreation(const EntityRecord& old, COLORREF colour)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.codes.assign(old.codes.begin(), old.codes.end());
    r.values.assign(old.values.begin(), old.values.end());
    r.colour = colour;
    return r;
}

LineLookDialog::LineLookDialog(const char* caption, bool preview, const LineLookAttributes& fields,
                               UserServices& services, QWidget* parent)
    : AttributeDialog(caption, services, parent),
      fields_(fields),
      style_(new StyleGroup(" 線種・色属性 ", "線   種", kLineTypeSamples, "作図色", services))
{
    auto* row = new QHBoxLayout;
    if (preview) {
        preview_ = new CPreviewBox({100, 90});
        // DrawWave takes nothing from the dialog, so its outline is the same for every line type.
        preview_->SetSample(DrawWave);
        row->addWidget(PreviewGroup(preview_));
    }
    row->addWidget(style_);
    Body()->addLayout(row);
    style_->Show(fields_.lineType, fields_.colour);
}

bool LineLookDialog::TakeFields()
{
    fields_.lineType = style_->Index(fields_.lineType);
    fields_.colour = style_->Colour();
    return true;
}

CChangeSplineDlg::CChangeSplineDlg(const LineLookAttributes& fields, UserServices& services, QWidget* parent)
    : LineLookDialog("曲線作図属性変更", true, fields, services, parent)
{
}

CChangePolyDlg::CChangePolyDlg(const LineLookAttributes& fields, UserServices& services, QWidget* parent)
    : LineLookDialog("多角形作図属性変更", false, fields, services, parent)
{
}

CChangePaintDlg::CChangePaintDlg(COLORREF colour, UserServices& services, QWidget* parent)
    : AttributeDialog("塗潰し作図属性変更", services, parent),
      colour_(colour),
      preview_(new CPreviewBox({120, 90}))
{
    auto* colourGroup = new ColourGroup(" 色属性 ", "塗つぶし色", services);
    // The button must be fetched before the sample below is made, since the lambda copies this
    // pointer.
    colourButton_ = colourGroup->ColourButton();
    colourButton_->SetColour(colour_);
    // The colour is read from the button at each drawing and not captured, so a repaint is enough
    // to show a new choice.
    preview_->SetSample([button = colourButton_](DeviceContext& dc, const IntRect& r) {
        dc.SelectBrush({BrushStyle::Solid, button->Colour()});
        dc.Rectangle({r.left + 10, r.top + 10, r.right - 10, r.bottom - 10});
    });
    // The preview follows the chosen colour at once.
    connect(colourButton_, &QPushButton::clicked, preview_, qOverload<>(&QWidget::update));
    auto* row = new QHBoxLayout;
    row->addWidget(PreviewGroup(preview_));
    row->addWidget(colourGroup);
    Body()->addLayout(row);
}

bool CChangePaintDlg::TakeFields()
{
    colour_ = colourButton_->Colour();
    return true;
}
