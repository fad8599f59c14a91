// Placed pictures far larger than the window: a drawing with ten images of
// 5000 x 5000 pixels (PNG files written into a temporary folder first), seen
// at fit all in a window of 1920 x 1080, against the same drawing with one of
// them. Repaints and prints (the print path on a page image of A4 at 300 dots
// per inch) are timed after a first one that reads the files, and printed
// beside their floor: the same pictures, already at the size the paint
// drew them, drawn into the same boxes with one bare QPainter. The opening
// (the view's first update and fit all, which read the files) is timed once.
// The goal: ten pictures repaint within 2 times of one.
//
// Run it in a release build. Options: --runs N (repaints and prints timed,
// median kept; 21 by default) and --save FOLDER (keeps the window as
// screen.png, the printed page as print.png and, printed by the view on a
// PDF printer, as print.pdf).
#include "bench/gui/view_timing.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/scripted_user_services.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPictureSide = 5000;
constexpr int kPictures = 10;
constexpr int kColumns = 5;
// Each picture is 8 m square on the drawing, 1 m apart.
constexpr float kPlaced = 8000.0f;
constexpr float kPitch = 9000.0f;
// A page of A4 at 300 dots per inch.
constexpr int kPageDpi = 300;
constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;

// A picture of its own colours and number, so that each shows which it is.
QString WritePicture(const QTemporaryDir& folder, int number)
{
    QImage picture(kPictureSide, kPictureSide, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kPictureSide, kPictureSide);
    gradient.setColorAt(0, QColor::fromHsv(number * 36, 120, 255));
    gradient.setColorAt(1, QColor::fromHsv((number * 36 + 60) % 360, 255, 160));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::black, 60));
    painter.drawRect(QRect(30, 30, kPictureSide - 60, kPictureSide - 60));
    painter.drawLine(0, 0, kPictureSide, kPictureSide);
    QFont font;
    font.setPixelSize(kPictureSide / 2);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(number + 1));
    painter.end();
    const QString path = folder.filePath(QString("picture-%1.png").arg(number + 1));
    if (!picture.save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return path;
}

// The pictures, then a frame of lines around where all ten lie, so that fit
// all shows the same area whatever the number of pictures.
void BuildDrawing(CQuendol2Doc& doc, const std::vector<QString>& pictures, int count)
{
    const std::int16_t imageCodes[] = {10, 20, 11, 22};
    for (int i = 0; i < count; ++i) {
        const float x = float(i % kColumns) * kPitch, y = float(i / kColumns) * kPitch;
        const float values[] = {x, y, x + kPlaced, y + kPlaced};
        doc.m_entities.AddEntity({EK_IMAGE, 0, 0, 0, 0, 0, 4}, imageCodes, 0, values,
                                 Utf8ToCp932(pictures[std::size_t(i)].toStdString()));
    }
    const float right = (kColumns - 1) * kPitch + kPlaced;
    const float top = (kPictures / kColumns - 1) * kPitch + kPlaced;
    const float frame[][4] = {{0, 0, right, 0}, {right, 0, right, top}, {right, top, 0, top}, {0, top, 0, 0}};
    const std::int16_t lineCodes[] = {10, 20, 11, 21};
    for (const auto& line : frame) doc.m_entities.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, lineCodes, 0, line);
}

double OnceMs(const std::function<void()>& call)
{
    return MedianMs(1, call);
}

QImage BlankPage()
{
    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    page.setDotsPerMeterX(int(kPageDpi / 0.0254 + 0.5));
    page.setDotsPerMeterY(int(kPageDpi / 0.0254 + 0.5));
    page.fill(Qt::white);
    return page;
}

// The print path onto a page image.
void PrintOnto(CQuendolView& view, QImage& page)
{
    page.fill(Qt::white);
    QtDeviceContext dc(static_cast<QPaintDevice&>(page), true);
    view.OnDraw(dc);
}

// The pictures as a paint hands them to the surface: their boxes and sizes.
// The floor draws pictures of those sizes into those boxes.
struct PlacedPicture {
    QRect box;
    QImage picture;
};

std::vector<PlacedPicture> PicturesOfThePaint(CQuendolView& view, bool printing)
{
    RecordingDeviceContext recording(printing ? IntSize{kPageWidth, kPageHeight} : IntSize{kWidth, kHeight},
                                     printing, printing ? kPageDpi : 96);
    view.m_redrawMode = printing ? 0 : 1;
    view.OnDraw(recording);
    view.m_redrawMode = 0;
    std::vector<PlacedPicture> placed;
    for (const RecordedPrimitive& p : recording.primitives) {
        if (p.kind != RecordedPrimitive::Kind::Image) continue;
        QImage picture(p.imageSize.cx, p.imageSize.cy, QImage::Format_RGB32);  // as opaque as the files
        picture.fill(Qt::darkCyan);
        placed.push_back({QRect(p.box.left, p.box.top, p.box.Width(), p.box.Height()), picture});
    }
    return placed;
}

void DrawFloor(QImage& surface, const std::vector<PlacedPicture>& placed)
{
    surface.fill(Qt::white);
    QPainter painter(&surface);
    for (const PlacedPicture& p : placed) painter.drawImage(p.box, p.picture);
}

struct Figures {
    double opening = 0, repaint = 0, repaintFloor = 0;
    double firstPrint = 0, print = 0, printFloor = 0;
    QSize screenPicture, printPicture;  // the first picture as the paint drew it
};

Figures Measure(int count, const std::vector<QString>& pictures, int runs, const QString& saveFolder)
{
    ScriptedUserServices services;
    CQuendol2Doc doc(services);
    doc.OnNewDocument();
    doc.AddModuleRecordIfEmpty();
    BuildDrawing(doc, pictures, count);

    // The window's first paints read the files.
    const auto opening = std::chrono::steady_clock::now();
    CQuendolView view(doc);
    ShowOffscreen(view, kWidth, kHeight);
    view.OnViewFitAll();
    Figures f;
    f.opening = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count();
    f.repaint = MedianMs(runs, [&] { view.FullRedraw(); });
    const std::vector<PlacedPicture> onScreen = PicturesOfThePaint(view, false);
    QImage floorImage(kWidth, kHeight, QImage::Format_RGB32);
    f.repaintFloor = MedianMs(runs, [&] { DrawFloor(floorImage, onScreen); });
    if (!saveFolder.isEmpty()) view.BackBuffer().save(saveFolder + "/screen.png");

    QImage page = BlankPage();
    f.firstPrint = OnceMs([&] { PrintOnto(view, page); });
    f.print = MedianMs(runs, [&] { PrintOnto(view, page); });
    const std::vector<PlacedPicture> printed = PicturesOfThePaint(view, true);
    QImage floorPage = BlankPage();
    f.printFloor = MedianMs(runs, [&] { DrawFloor(floorPage, printed); });
    if (!saveFolder.isEmpty()) {
        page.save(saveFolder + "/print.png");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(saveFolder + "/print.pdf");
        view.PrintTo(printer);
    }

    if (!onScreen.empty()) f.screenPicture = onScreen.front().picture.size();
    if (!printed.empty()) f.printPicture = printed.front().picture.size();
    return f;
}

void Print(const char* name, double figure, double floor)
{
    std::printf("  %-15s %9.1f ms   floor %7.1f ms   ratio %6.1f\n", name, figure, floor, figure / floor);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int runs = 21;
    QString saveFolder;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--save") saveFolder = argv[i + 1];
    }

    QTemporaryDir folder;
    ApplySettingStartValues();
    g_dataFolder = folder.path().toStdString() + "/data";
    g_partsFolder = folder.path().toStdString() + "/parts";
    std::vector<QString> pictures;
    for (int i = 0; i < kPictures; ++i) pictures.push_back(WritePicture(folder, i));

    // The floor of reading: one picture decoded whole.
    const double decode = OnceMs([&] { QImage(pictures.front()).isNull(); });
    std::printf("%d pictures of %d x %d; one decoded whole: %.1f ms\n", kPictures, kPictureSide, kPictureSide,
                decode);

    const Figures one = Measure(1, pictures, runs, {});
    const Figures ten = Measure(kPictures, pictures, runs, saveFolder);
    for (const auto& [name, f] : {std::pair{"one picture", one}, std::pair{"ten pictures", ten}}) {
        std::printf("%s (drawn at %d x %d on the screen, %d x %d on the page):\n", name,
                    f.screenPicture.width(), f.screenPicture.height(), f.printPicture.width(),
                    f.printPicture.height());
        std::printf("  %-15s %9.1f ms\n", "opening", f.opening);
        Print("repaint", f.repaint, f.repaintFloor);
        std::printf("  %-15s %9.1f ms\n", "first print", f.firstPrint);
        Print("print", f.print, f.printFloor);
    }
    std::printf("ten against one: repaint %.2f (goal: within 2), print %.2f\n", ten.repaint / one.repaint,
                ten.print / one.print);
    return 0;
}
