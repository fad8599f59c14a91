/*
 * Edits pillar names, pillar size, wall width and wall colour on a copy of the settings held in
 * m_settings. The constructor builds the controls and fills them from the copy; OK runs accept(),
 * which reads the controls back through ValuesFromControls() and closes the dialog only when both
 * lengths are taken. RunEnvironSetDlg() hands the copy out on OK and nothing otherwise, so the
 * caller's own settings stay as they were. Names are held as CP932 bytes and pass through UTF-8 on
 * their way to and from the fields.
 */
#include "dialogs/settings/environ_set_dlg.h"

#include "dialogs/colour_button.h"
#include "dialogs/cp932_field_limit.h"
#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/settings/float_field_exchange.h"
#include "dialogs/settings/settings_buttons.h"
#include "platform/cp932.h"
#include "platform/user_services.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A wall of width 0 has no sides: the doors and windows in it would be drawn
// with the width in force and lost at the next repaint.
constexpr NumberRange kWallWidthRange{1.0, 99999.0};
// The lower bound is 0 here, where the wall width starts at 1.
constexpr NumberRange kPillarSizeRange{0.0, 99999.0};
// The pillar kinds in the order of the name rows.
constexpr int kNameRowKinds[kPillarKindCount] = {0, 2, 1, 3, 4};
constexpr QSize kPillarPictureSize(26, 22);

// The custom colours of the wall colour's dialog, apart from the program's.
CustomColours& WallCustomColours()
{
    // Built at the first call and kept until the program ends, so custom colours last from one
    // opening of the dialog to the next. The lambda starts each slot at white.
    static CustomColours colours = [] {
        CustomColours white;
        white.fill(0xFFFFFF);
        return white;
    }();
    return colours;
}

QPixmap PillarPicture(int kind)
{
    QPixmap picture(kPillarPictureSize);
    // A new QPixmap holds undefined pixels, so it needs a background before anything is painted on
    // it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintPillarPicture(painter, kPillarPictureSize, kind, QString());
    return picture;
}

// A row of a group: label, field, unit.
QLineEdit* AddLengthRow(QGridLayout& grid, int row, const char* label)
{
    // Made without a parent: the widget that carries the grid takes over the field and the labels
    // when they are added.
    auto* field = new QLineEdit;
    field->setAlignment(Qt::AlignRight);
    grid.addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
    grid.addWidget(field, row, 1);
    grid.addWidget(new QLabel(QString::fromUtf8("㎜")), row, 2);
    return field;
}

}  // namespace

CEnvironSetDlg::CEnvironSetDlg(const PillarWallSettings& settings, UserServices& services, QWidget* parent)
    : QDialog(parent), m_settings(settings), services_(services)
{
    setWindowTitle(QString::fromUtf8("柱・壁属性設定"));
    auto* names = new QGroupBox(QString::fromUtf8(" 柱名称設定 "), this);
    auto* nameGrid = new QGridLayout(names);
    for (int row = 0; row < int(kPillarKindCount); ++row) {
        // Row 1 shows kind 2 and row 2 shows kind 1. The field is therefore stored under its kind,
        // not its row, and the exchange methods can go through fields and names with one index.
        const int kind = kNameRowKinds[row];
        auto* picture = new QLabel(names);
        picture->setPixmap(PillarPicture(kind));
        auto* field = new QLineEdit(names);
        // The limit counts CP932 bytes, not characters: 12 bytes hold twelve ASCII letters but
        // only six kanji.
        LimitToCp932Bytes(*field, kPillarNameEditMaxBytes);
        nameGrid->addWidget(picture, row, 0);
        nameGrid->addWidget(field, row, 1);
        nameFields_[std::size_t(kind)] = field;
    }
    auto* size = new QGroupBox(QString::fromUtf8(" 柱サイズ "), this);
    auto* sizeGrid = new QGridLayout(size);
    pillarSize_ = AddLengthRow(*sizeGrid, 0, "サイズ");
    auto* wall = new QGroupBox(QString::fromUtf8(" 壁属性 "), this);
    auto* wallGrid = new QGridLayout(wall);
    wallWidth_ = AddLengthRow(*wallGrid, 0, " 壁　幅 ");
    wallColour_ = new CColourButton(wall);
    wallColour_->setFixedSize(48, 22);
    connect(wallColour_, &QPushButton::clicked, this, &CEnvironSetDlg::OnWallColour);
    wallGrid->addWidget(new QLabel(QString::fromUtf8(" 壁の色 "), wall), 1, 0);
    wallGrid->addWidget(wallColour_, 1, 1, Qt::AlignLeft);

    auto* right = new QVBoxLayout;
    right->addWidget(size);
    right->addWidget(wall);
    right->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(names);
    groups->addLayout(right);
    auto* column = new QVBoxLayout(this);
    column->addLayout(groups);
    column->addWidget(MakeOkCancelButtons(*this, "設　定"));
    // Comes last because it writes to controls created above.
    ValuesToControls();
}

void CEnvironSetDlg::ValuesToControls()
{
    ShowFloatField(*wallWidth_, m_settings.wallWidth);
    ShowFloatField(*pillarSize_, m_settings.pillarSize);
    for (std::size_t kind = 0; kind < kPillarKindCount; ++kind)
        nameFields_[kind]->setText(QString::fromStdString(Cp932ToUtf8(m_settings.pillarNames[kind])));
    wallColour_->SetColour(m_settings.wallColour);
}

bool CEnvironSetDlg::ValuesFromControls()
{
    // Values are gathered in a local copy and reach m_settings only after both lengths have
    // passed, so a refusal leaves m_settings whole.
    PillarWallSettings taken = m_settings;
    // The || stops at the first refused field, so one press of OK shows one message at most, the
    // wall width's before the pillar size's.
    if (!ReadFloatFieldInto(*wallWidth_, kWallWidthRange, services_, taken.wallWidth) ||
        !ReadFloatFieldInto(*pillarSize_, kPillarSizeRange, services_, taken.pillarSize))
        return false;
    for (std::size_t kind = 0; kind < kPillarKindCount; ++kind)
        taken.pillarNames[kind] = Utf8ToCp932(nameFields_[kind]->text().toStdString());
    taken.wallColour = wallColour_->Colour();
    m_settings = taken;
    return true;
}

void CEnvironSetDlg::OnWallColour()
{
    // No value comes back when no colour was chosen, and the button keeps its colour. A chosen one
    // stays in the button until OK reads it.
    if (const auto colour = services_.ChooseColour(0, WallCustomColours())) wallColour_->SetColour(*colour);
}

void CEnvironSetDlg::accept()
{
    if (ValuesFromControls()) QDialog::accept();
}

std::optional<PillarWallSettings> RunEnvironSetDlg(const PillarWallSettings& settings, UserServices& services,
                                                   QWidget* parent)
{
    CEnvironSetDlg dialog(settings, services, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_settings;
}
