/*
 * Shows a print width and a colour for each pen and exchanges them with the SettingsRecord passed
 * to Load() and Read(). The page keeps no record of its own: between those calls the values live
 * in the line edits and colour buttons, and a colour chosen with OnColourButton() goes to its
 * button alone. Widths are checked only in Read().
 */
#include "dialogs/settings/init_pen_dlg.h"

#include "dialogs/colour_button.h"
#include "dialogs/settings/float_field_exchange.h"
#include "dialogs/settings/settings_page_header.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr NumberRange kPenWidthRange{0.0, 99.0};

}  // namespace

CInitPenDlg::CInitPenDlg(UserServices& services, QWidget* parent) : QWidget(parent), services_(services)
{
    auto* column = new QVBoxLayout(this);
    column->addLayout(MakeSettingsPageHeader(
        *this, {"印刷時のペン太さとペン色の設定を行います。", "間取り部材では色は反映されません。"}));
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    static const char* const kFullWidthDigits[kPenCount] = {"１", "２", "３", "４", "５", "６", "７", "８"};
    for (int pen = 0; pen < int(kPenCount); ++pen) {
        const QString label = QString::fromUtf8("　Ｐｅｎ №") + QString::fromUtf8(kFullWidthDigits[pen]) +
                              QString::fromUtf8("　");
        auto* width = new QLineEdit(frame);
        width->setAlignment(Qt::AlignRight);
        auto* colour = new CColourButton(frame);
        colour->setFixedSize(48, 22);
        // The lambda holds pen by value, since the loop variable is gone by the time a click
        // arrives.
        connect(colour, &QPushButton::clicked, this, [this, pen] { OnColourButton(pen); });
        grid->addWidget(new QLabel(label, frame), pen, 0);
        grid->addWidget(width, pen, 1);
        grid->addWidget(new QLabel(QString::fromUtf8("　㎜　"), frame), pen, 2);
        grid->addWidget(colour, pen, 3);
        widthFields_[std::size_t(pen)] = width;
        colourButtons_[std::size_t(pen)] = colour;
    }
    column->addWidget(frame);
    column->addStretch();
}

void CInitPenDlg::Load(const SettingsRecord& record)
{
    for (std::size_t pen = 0; pen < kPenCount; ++pen) {
        ShowFloatField(*widthFields_[pen], record.penWidths[pen]);
        colourButtons_[pen]->SetColour(record.penColours[pen]);
    }
}

bool CInitPenDlg::Read(SettingsRecord& record)
{
    // Colours cannot be refused, so they are taken first and survive a bad width. If the width at
    // index 2 is refused, widths 0 and 1 are already written and 2 to 7 keep the record's values.
    for (std::size_t pen = 0; pen < kPenCount; ++pen) record.penColours[pen] = colourButtons_[pen]->Colour();
    for (std::size_t pen = 0; pen < kPenCount; ++pen)
        if (!ReadFloatFieldInto(*widthFields_[pen], kPenWidthRange, services_, record.penWidths[pen]))
            return false;
    return true;
}

void CInitPenDlg::OnColourButton(int pen)
{
    if (const auto colour = ChooseColour(services_)) colourButtons_[std::size_t(pen)]->SetColour(*colour);
}
