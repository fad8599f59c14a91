// Printing the drawing at 1:100 (one page from the window's upper-left
// corner), its preview and the printer set-up, through Qt's printer dialogs;
// a PDF file is one of the printers they offer. A print from the command line
// names its printer, or the PDF file it writes as the program writes every
// file: whole or not at all.
#include "document/quendol2_doc.h"
#include "formats/binary_file_io.h"
#include "platform/file_error_text.h"
#include "platform/qt/qt_device_context.h"
#include "view/window/quendol_view.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <span>

namespace {

constexpr char kPrintFailedMessage[] = "図面を印刷できませんでした。";

// The message of a print that failed for `reason`.
std::string PrintFailure(const QString& reason)
{
    return kPrintFailedMessage + ("\n" + reason).toStdString();
}

QString PrinterLabel(const QString& name)
{
    return "プリンター \"" + name + "\"";
}

// What the print system offers, said after a printer that it lacks.
QString AvailablePrinters()
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) return "使えるプリンターがありません。";
    return "使えるプリンター: " + names.join("、");
}

// Prints on the printer (as the print dialog left it); why it could not, or
// empty. Qt says no more than that the printer or its file did not open.
std::string PrintJob(CQuendolView& view, QPrinter& printer)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile && printer.outputFileName().isEmpty()) return PrintFailure(AvailablePrinters());
    if (!printer.isValid()) return PrintFailure(PrinterLabel(printer.printerName()) + " を使えません。");
    if (view.PrintTo(printer)) return {};
    if (toFile)
        return FileFailureMessage(kPrintFailedMessage, printer.outputFileName().toStdString(),
                                  "ファイルを作れません。");
    return PrintFailure(PrinterLabel(printer.printerName()) + " に印刷を始められません。");
}

// Prints on the printer of that name, or on the default printer for no name.
// Qt would put a print for a name it does not know on the default printer,
// and with no default printer on the first it finds: both are refused here.
std::string PrintOnPrinter(CQuendolView& view, const QString& name)
{
    const QPrinterInfo printer =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (printer.isNull()) {
        const QString missing = name.isEmpty() ? QString("既定のプリンターが設定されていません。")
                                               : PrinterLabel(name) + " が見つかりません。";
        return PrintFailure(missing + "\n" + AvailablePrinters());
    }
    QPrinter job(printer, QPrinter::HighResolution);
    return PrintJob(view, job);
}

// Prints into a PDF file, on the page and at the resolution of Qt's PDF
// printer. Qt's printer would write the file itself, and say no more than
// that it failed: the file is made in memory and written through
// ReplaceFile, which says why a file cannot be written.
std::string PrintToPdfFile(CQuendolView& view, const std::string& file)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        if (!view.PrintTo(writer)) return FileFailureMessage(kPrintFailedMessage, file, "PDF を作れません。");
    }
    const QByteArray& bytes = pdf.data();
    const std::span<const std::uint8_t> written(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                std::size_t(bytes.size()));
    if (const std::error_code error = ReplaceFile(file, written))
        return FileFailureMessage(kPrintFailedMessage, file,
                                  FileErrorText(error.value(), FileAccess::Writing));
    return {};
}

}  // namespace

QPrinter& CQuendolView::Printer()
{
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool CQuendolView::PrintTo(QPaintDevice& device)
{
    QtDeviceContext dc(device, true);
    if (!dc.IsOpen()) return false;
    OnDraw(dc);
    return true;
}

bool CQuendolView::OnFilePrintDirect(const std::string& printerName)
{
    const QString name = QString::fromStdString(printerName);
    const std::string failure = name.endsWith(".pdf", Qt::CaseInsensitive)
                                    ? PrintToPdfFile(*this, printerName)
                                    : PrintOnPrinter(*this, name);
    if (failure.empty()) return true;
    document_.GetUserServices().ShowMessage(failure);
    return false;
}

void CQuendolView::OnFilePrint()
{
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string failure = PrintJob(*this, Printer());
    if (!failure.empty()) document_.GetUserServices().ShowMessage(failure);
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
