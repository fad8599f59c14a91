// Printing the drawing at 1:100 (one page from the window's upper-left
// corner), its preview and the printer set-up, through Qt's printer dialogs;
// a PDF file is one of the printers they offer.
#include "document/quendol2_doc.h"
#include "platform/qt/qt_device_context.h"
#include "view/window/quendol_view.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr char kPrintFailedMessage[] = "図面を印刷できませんでした。";

}  // namespace

QPrinter& CQuendolView::Printer()
{
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool CQuendolView::PrintTo(QPrinter& printer)
{
    QtDeviceContext dc(printer, true);
    if (!dc.IsOpen()) return false;
    OnDraw(dc);
    return true;
}

bool CQuendolView::OnFilePrintDirect(const std::string& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString name = QString::fromStdString(printerName);
    if (name.endsWith(".pdf", Qt::CaseInsensitive)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
    } else if (!name.isEmpty()) {
        printer.setPrinterName(name);
    }
    if (PrintTo(printer)) return true;
    document_.GetUserServices().ShowMessage(kPrintFailedMessage);
    return false;
}

void CQuendolView::OnFilePrint()
{
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintTo(Printer())) document_.GetUserServices().ShowMessage(kPrintFailedMessage);
}

void CQuendolView::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&Printer(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintTo(*printer); });
    dialog.exec();
}

void CQuendolView::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}
