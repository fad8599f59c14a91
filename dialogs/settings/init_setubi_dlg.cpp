/*
 * Edits the equipment paint colours directly in two global arrays, with no working copy. One flat
 * button number ties the parts together: the constructor, OnColourButton() and OnFactorySettings()
 * all reach a colour by passing it to PaintColour(). Since each change lands in the globals at
 * once, cancelling brings nothing back, and the result of RunInitSetubiDlg() tells only how the
 * dialog ended.
 */
#include "dialogs/settings/init_setubi_dlg.h"

#include "dialogs/colour_button.h"
#include "dialogs/panels/equipment_category_icon.h"
#include "dialogs/settings/settings_buttons.h"
#include "formats/settings/settings_file.h"
#include "model/global_settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct CategoryGroup {
    const char* caption;
    bool secondColour;  // false: one wide button, the second colour is not edited here
};
// Indexed by category, so the order here must match the category numbers given to CategoryIcon()
// and used in the global arrays.
constexpr CategoryGroup kGroups[kEquipCategoryCount] = {
    {"１．キッチン　ペイント色", true},   {"２．洗面　ペイント色", true},
    {"３．浴槽　ペイント色", true},       {"４．トイレ　ペイント色", false},
    {"５．ベッド　ペイント色", true},     {"６．テーブル　ペイント色", true},
    {"７．応接セット　ペイント色", true}, {"８．汎用　ペイント色", false},
    {"９．木　ペイント色", true},         {"10．車　ペイント色", true},
    {"11．方向　ペイント色", false},      {"12．電気設備　ペイント色", false},
};

constexpr QSize kButtonSize(40, 22);

// Even numbers select the first colours and odd ones the second; half the number is the category.
// Button 7 gives 7 % 2 = 1 and 7 / 2 = 3, the second colour of category 3. The result is a
// reference, so callers can write the global through it.
COLORREF& PaintColour(int button)
{
    auto& colours = button % 2 == 0 ? g_equipPaintColour1 : g_equipPaintColour2;
    return colours[std::size_t(button / 2)];
}

}  // namespace

CInitSetubiDlg::CInitSetubiDlg(UserServices& services, QWidget* parent) : QDialog(parent), services_(services)
{
    setWindowTitle(QString::fromUtf8("設備ペイント色初期設定"));
    auto* grid = new QGridLayout;
    for (int category = 0; category < int(kEquipCategoryCount); ++category) {
        const CategoryGroup& group = kGroups[category];
        auto* box = new QGroupBox(QString::fromUtf8(group.caption), this);
        auto* row = new QHBoxLayout(box);
        auto* icon = new QLabel(box);
        icon->setPixmap(CategoryIcon(category, devicePixelRatioF()));
        row->addWidget(icon);
        for (int second = 0; second < 2; ++second) {
            const int index = 2 * category + second;
            auto* button = new CColourButton(box);
            // A lone button is 2 * 40 + 6 = 86 wide, so it fills about the room of a pair.
            button->setFixedSize(group.secondColour ? kButtonSize : QSize(2 * kButtonSize.width() + 6, 22));
            button->SetColour(PaintColour(index));
            connect(button, &QPushButton::clicked, this, [this, index] { OnColourButton(index); });
            buttons_[std::size_t(index)] = button;
            // The second button exists even where it is not offered, so buttons_ has no null entry
            // and OnFactorySettings() can go through it without a test. Hidden and left out of the
            // row, it still belongs to the box.
            if (second == 1 && !group.secondColour) {
                button->hide();
                continue;
            }
            row->addWidget(button);
        }
        row->addStretch();
        // Two boxes to a row: category 5 goes to row 2, column 1.
        grid->addWidget(box, category / 2, category % 2);
    }
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, "設　定");
    AddFactorySettingsButton(*buttons, [this] { OnFactorySettings(); });
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(buttons);
}

void CInitSetubiDlg::OnColourButton(int button)
{
    const auto colour = ChooseColour(services_);
    // Without a choice, neither the global nor the button is touched.
    if (!colour) return;
    PaintColour(button) = *colour;
    buttons_[std::size_t(button)]->SetColour(*colour);
}

void CInitSetubiDlg::OnFactorySettings()
{
    // The arrays are assigned whole, so the second colours behind hidden buttons are reset too.
    g_equipPaintColour1 = kFirstRunEquipColours1;
    g_equipPaintColour2 = kFirstRunEquipColours2;
    for (int button = 0; button < int(buttons_.size()); ++button)
        buttons_[std::size_t(button)]->SetColour(PaintColour(button));
}

bool RunInitSetubiDlg(UserServices& services, QWidget* parent)
{
    CInitSetubiDlg dialog(services, parent);
    return dialog.exec() == QDialog::Accepted;
}
