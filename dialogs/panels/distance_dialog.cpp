/*
 * Lays out the shared dialog and moves its numbers between edit fields and variables. A derived
 * class adds rows with AddField, fills them with ShowDistance and reads them with the Take
 * methods. On OK, accept calls ValuesFromControls, whose Take calls parse the text; a failed parse
 * goes through Refuse, and its false keeps the dialog open.
 */
#include "dialogs/panels/distance_dialog.h"

#include "dialogs/panels/distance_fields.h"
#include "dialogs/panels/distance_pictures.h"
#include "platform/user_services.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kCaption[] = "建具距離指定";

// The picture frame: sunken, white inside, the picture in the middle.
class PictureFrame : public QFrame {
public:
    PictureFrame(const QImage& picture, QWidget* parent) : QFrame(parent), picture_(picture)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        // The 12 extra pixels hold the border and a white margin: 87 less a one-pixel border on
        // each side leaves 85, and paintEvent halves the remaining 10 into margins of 5.
        setFixedSize(kDistancePictureSize + 12, kDistancePictureSize + 12);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class draws the border first; the white fill then covers only the contents
        // rectangle and leaves the border intact.
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect inner = contentsRect();
        painter.fillRect(inner, Qt::white);
        const int margin = (inner.width() - kDistancePictureSize) / 2;
        painter.drawImage(inner.topLeft() + QPoint(margin, margin), picture_);
    }

private:
    QImage picture_;
};

}  // namespace

// No rows are added here and ValuesToControls is not called, because a derived class's override
// cannot be reached from a base constructor. The derived class has to do both, rows first.
DistanceDialog::DistanceDialog(UserServices& services, const QImage& picture, QWidget* parent)
    : QDialog(parent), services_(services)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(new PictureFrame(picture, this), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    fields_ = new QGridLayout;
    right->addLayout(fields_);
    right->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromUtf8("実　行"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    // Enter in a field therefore acts as OK and runs the same checks.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &DistanceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DistanceDialog::reject);
    right->addWidget(buttons);
    columns->addLayout(right);
}

QLineEdit* DistanceDialog::AddField(const char* label, bool millimetres)
{
    // rowCount is one past the last row in the grid, so rows appear in the order of the calls.
    const int row = fields_->rowCount();
    fields_->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
    auto* field = new QLineEdit(this);
    field->setAlignment(Qt::AlignRight);
    fields_->addWidget(field, row, 1);
    if (millimetres) fields_->addWidget(new QLabel(QString::fromUtf8("㎜"), this), row, 2);
    return field;
}

void DistanceDialog::ShowDistance(QLineEdit* field, float value)
{
    field->setText(QString::fromStdString(FormatDistanceField(value)));
}

// value is written only after a successful parse, so a refused field leaves its variable as it
// was.
bool DistanceDialog::TakeDistance(QLineEdit* field, float& value)
{
    const std::optional<float> parsed = ParseDistanceField(field->text().toStdString());
    if (!parsed) return Refuse(field, FloatRangeMessage(kDistanceRange));
    value = *parsed;
    return true;
}

bool DistanceDialog::TakeWallCount(QLineEdit* field, std::int32_t& value)
{
    const std::optional<std::int32_t> parsed = ParseWallCountField(field->text().toStdString());
    if (!parsed) return Refuse(field, IntegerRangeMessage(kWallCountRange));
    value = *parsed;
    return true;
}

// The message comes first, so that the focus is set after it rather than lost to it. The result is
// always false, which lets a Take method return it directly.
bool DistanceDialog::Refuse(QLineEdit* field, const std::string& message)
{
    services_.ShowMessage(message);
    field->setFocus();
    field->selectAll();
    return false;
}

void DistanceDialog::accept()
{
    if (ValuesFromControls()) QDialog::accept();
}
