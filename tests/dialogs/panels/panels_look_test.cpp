// Pictures of the general-tool picker, the fourteen boxes, the
// numeric-input dialog and the opened pen and line combos, kept as test
// artefacts (support/test_artefacts.h) for a person to look at;
// the test checks only that each has been drawn.
#include "panel_fixture.h"

#include "dialogs/line_combo_box.h"
#include "dialogs/panels/input_num_dlg.h"
#include "dialogs/pen_combo_box.h"
#include "support/test_artefacts.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QToolButton>

namespace {

using PanelsLookTest = PanelFixture;

// Saves a picture; false when it is blank or cannot be written.
bool Keep(const QPixmap& picture, const QString& name)
{
    const QImage image = picture.toImage();
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y) != image.pixel(0, 0);
    return drawn && image.save(TestArtefactPath(name + ".png"));
}

TEST_F(PanelsLookTest, PickerBoxesDialogAndCombos)
{
    g_penIndex = 2;
    g_lineStyle = 1;
    GeneralTools();
    CPopEntityDlg* picker = Picker();
    picker->ToolButton(6)->click();
    EXPECT_TRUE(Keep(picker->grab(), "general-tool-picker"));

    // The fourteen boxes, each also on one sheet, one under the other.
    std::vector<QPixmap> boxes;
    for (int kind = 1; kind <= kOperationBoxKinds; ++kind) {
        frame_->ShowOperationBox(kind);
        boxes.push_back(Box()->grab());
        EXPECT_TRUE(Keep(boxes.back(), QString("operation-box-%1").arg(kind, 2, 10, QChar('0')))) << kind;
    }
    constexpr int kGap = 4;
    QPixmap sheet(boxes.front().width(), kOperationBoxKinds * (boxes.front().height() + kGap));
    sheet.fill(frame_->palette().color(QPalette::Window));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        painter.drawPixmap(0, int(i) * (boxes.front().height() + kGap), boxes[i]);
    painter.end();
    EXPECT_TRUE(Keep(sheet, "operation-boxes"));
    QCoreApplication::processEvents();  // the bar shows its new box from the event loop
    EXPECT_TRUE(Keep(frame_->grab(), "main-window-with-box-14"));

    CInputNumDlg dialog(4, services_, frame_.get());
    dialog.show();
    EXPECT_TRUE(Keep(dialog.grab(), "numeric-input"));
    dialog.hide();

    for (QComboBox* combo :
         {static_cast<QComboBox*>(picker->PenCombo()), static_cast<QComboBox*>(picker->LineCombo())}) {
        combo->showPopup();
        QCoreApplication::processEvents();
        const QString name = combo == picker->PenCombo() ? "pen-combo-open" : "line-combo-open";
        EXPECT_TRUE(Keep(combo->view()->window()->grab(), name));
        combo->hidePopup();
    }
}

}  // namespace
