#include "platform/qt/qt_text_face_advances.h"

#include "platform/cp932.h"
#include "platform/font_faces.h"
#include "platform/qt/qt_gdi_objects.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <string_view>

namespace {

// The cell height the faces are measured at, in pixels: large enough that
// the advances are the face's own rather than rounded to whole pixels.
constexpr int kProbeCellHeight = 512;
// A face that runs past its cells is taken a tenth wider still: at the sizes
// a drawing shows, its advances are rounded to whole pixels and its average
// character (the cell) rounded too, which widens it by up to some 8 %.
constexpr double kRoundingSpare = 1.1;

// The characters of CP932 but the controls, as the painters draw them: those
// of one byte, and those of two. A byte that CP932 does not define, drawn
// as the replacement character, is left out: no text the program keeps has
// one, and the replacement character comes from a stand-in face twice as
// wide as the default face's cells.
struct CodePage {
    QString oneByte, twoBytes;
};

CodePage CodePageChars()
{
    CodePage page;
    const auto take = [](std::string_view bytes, QString& into) {
        const std::u16string utf16 = Cp932ToUtf16(bytes);
        if (utf16.size() == 1 && utf16[0] != u'\uFFFD') into += QChar(utf16[0]);
    };
    for (int first = 0x20; first <= 0xFC; ++first) {
        const char lead = char(first);
        if (!IsCp932LeadByte(static_cast<unsigned char>(first))) {
            if (first != 0x7F) take(std::string_view(&lead, 1), page.oneByte);
            continue;
        }
        for (int second = 0x40; second <= 0xFC; ++second) {
            if (second == 0x7F) continue;
            const char pair[2] = {lead, char(second)};
            take(std::string_view(pair, 2), page.twoBytes);
        }
    }
    return page;
}

// The widest advance of the glyphs `text` is laid out in, in `font` and the
// faces standing in for it: one layout of the whole text, which a
// character at a time would take seconds.
double WidestAdvance(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    double widest = 0.0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const QPointF& advance : run.rawFont().advancesForGlyphIndexes(run.glyphIndexes()))
            widest = std::max(widest, advance.x());
    }
    return widest;
}

FaceAdvance Measured(std::string_view faceName)
{
    static const CodePage page = CodePageChars();
    FontSpec spec;
    spec.height = kProbeCellHeight;
    spec.weight = 0;  // the face's own, as the painters ask
    spec.faceName = std::string(faceName);
    const QtFont font = ToQtFont(spec);
    const double perByte =
        std::max(WidestAdvance(page.oneByte, font.font), WidestAdvance(page.twoBytes, font.font) / 2.0);
    const double average = QFontMetricsF(font.font).averageCharWidth();
    // Within the cells, the cells; past them, with the spare.
    const auto spared = [](double advance, double cell) {
        return advance <= cell ? cell : advance * kRoundingSpare;
    };
    return {spared(average > 0.0 ? perByte / average : 0.0, kCellAdvance.cellsPerByte),
            spared(perByte / kProbeCellHeight, kCellAdvance.heightsPerByte)};
}

}  // namespace

FaceAdvance QtTextFaceAdvances::AdvanceOf(std::string_view faceName) const
{
    const std::lock_guard lock(mutex_);
    // By the name as stored first: a drawing's texts come in few names, and
    // the family of a name is worked out through the code page.
    if (const auto named = names_.find(faceName); named != names_.end()) return named->second;
    const std::string family = InstalledFontFamily(faceName);
    auto found = families_.find(family);
    if (found == families_.end()) found = families_.emplace(family, Measured(faceName)).first;
    names_.emplace(std::string(faceName), found->second);
    return found->second;
}

void InstallQtTextFaceAdvances()
{
    static const QtTextFaceAdvances advances;
    InstallTextFaceAdvances(&advances);
}
