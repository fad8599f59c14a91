/*
 * Lets the user pick the pen for each floor-plan member and shows that pen's width beside the
 * list. Load() copies the record's widths into widths_ and selects the pens; each change of
 * selection then runs ShowWidth(), which looks the width up in that copy. The index in a list is
 * itself the pen number, counted from 0. Widths changed elsewhere appear only after another
 * Load().
 */
#include "dialogs/settings/init_room_pen_dlg.h"

#include "dialogs/number_fields.h"
#include "dialogs/pen_combo_box.h"
#include "dialogs/settings/settings_page_header.h"
#include "model/global_settings.h"
#include "platform/user_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <charconv>
#include <iterator>

namespace {

struct MemberPenRow {
    const char* label;
    MemberPenSlot slot;
};
// Ties each row to its slot in the record's memberPens; Load() and Read() go through the slot, so
// the rows need not follow the slot order.
constexpr MemberPenRow kRows[CInitRoomPenDlg::kRowCount] = {
    {"壁用ペン番号", kWallPenSlot},     {"畳用ペン番号", kTatamiPenSlot},
    {"柱用ペン番号", kPillarPenSlot},   {"建具用ペン番号", kFittingPenSlot},
    {"階段用ペン番号", kStairsPenSlot}, {"設備用ペン番号", kEquipPenSlot},
};

// Serves only the text of the message for a row without a pen.
constexpr NumberRange kPenNumberRange{0, 7};

}  // namespace

CInitRoomPenDlg::CInitRoomPenDlg(UserServices& services, QWidget* parent)
    : QWidget(parent), services_(services)
{
    auto* column = new QVBoxLayout(this);
    column->addLayout(MakeSettingsPageHeader(
        *this, {"部屋部材の印刷時のペン番号を設定します。", "ペン色は間取り部材の色が優先されます。"}));
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    for (int row = 0; row < kRowCount; ++row) {
        auto* combo = new CPenComboBox(frame);
        for (COLORREF colour : g_penColours) combo->AddItem(colour);
        auto* width = new QLabel(frame);
        width->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        width->setMinimumWidth(width->fontMetrics().horizontalAdvance(QString::fromUtf8("99.9 ㎜ ")));
        // Connected after the items are added, because the first item can change the current
        // index, and ShowWidth() would then use entries of combos_ and labels_ that are still
        // null.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, row] { ShowWidth(row); });
        grid->addWidget(new QLabel(QString::fromUtf8(kRows[row].label), frame), row, 0);
        grid->addWidget(combo, row, 1);
        grid->addWidget(width, row, 2);
        combos_[std::size_t(row)] = combo;
        labels_[std::size_t(row)] = width;
    }
    column->addWidget(frame);
    column->addStretch();
}

void CInitRoomPenDlg::Load(const SettingsRecord& record)
{
    // Set before the pens, because selecting one already runs ShowWidth().
    widths_ = record.penWidths;
    for (int row = 0; row < kRowCount; ++row) {
        // A pen outside the list selects nothing; the record's pens were
        // corrected when it was read, so only a record built in memory has one.
        const int pen = record.memberPens[kRows[row].slot].pen;
        combos_[std::size_t(row)]->setCurrentIndex(pen < combos_[std::size_t(row)]->count() ? pen : -1);
        // The combo box emits no signal when the index stays the same, yet the widths may be new,
        // so the label is refreshed here as well.
        ShowWidth(row);
    }
}

bool CInitRoomPenDlg::Read(SettingsRecord& record)
{
    for (int row = 0; row < kRowCount; ++row) {
        const int pen = combos_[std::size_t(row)]->currentIndex();
        if (pen < 0) {
            services_.ShowMessage(IntegerRangeMessage(kPenNumberRange));
            combos_[std::size_t(row)]->setFocus();
            return false;
        }
        record.memberPens[kRows[row].slot].pen = pen;
    }
    return true;
}

void CInitRoomPenDlg::ShowWidth(int row)
{
    const int pen = combos_[std::size_t(row)]->currentIndex();
    QString label;
    if (pen >= 0 && pen < int(widths_.size())) {
        // "%2.1f" as the C library rounds it, in the C locale whatever the desktop's.
        char digits[32];
        // to_chars writes no terminating null, so the length comes from end.ptr. The float nearest
        // 0.35 lies just below it and shows as 0.3.
        const auto end = std::to_chars(std::begin(digits), std::end(digits),
                                       double(widths_[std::size_t(pen)]), std::chars_format::fixed, 1);
        label = QString::fromLatin1(digits, int(end.ptr - digits)) + QString::fromUtf8(" ㎜ ");
    }
    labels_[std::size_t(row)]->setText(label);
}
