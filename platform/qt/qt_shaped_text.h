// A text of the drawing (cp932 bytes) laid out once in one font and drawn
// again and again in the very pixels QPainter::drawText draws it in, for the
// device contexts that write the same texts at every repaint. A fit-all of a
// large drawing keeps tens of thousands of them: each keeps little.
//
// A text written left to right (numbers, words, names that mix scripts or
// take glyphs from fallback faces) keeps only its runs: for each item of
// one face its glyphs and their places. It is drawn as glyph runs through
// the very arithmetic Qt's text layout takes to the same cached glyphs (the
// frame moved to the start of each run's baseline, the glyphs' places
// mapped through it), where Qt draws cached glyphs: on an image of whole
// pixels, glyphs of under 64 pixels square as the frame turns and stretches
// them. Elsewhere, and for other texts, the text's layout is drawn, kept
// with its glyphs (a layout lets them go once laid out and shapes the text
// again at every draw); a text that a layout draws otherwise than drawText
// does (a line break, an underline) is drawn by drawText.
#pragma once

#include "platform/fetch_hint.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPoint>
#include <QRawFont>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QtShapedText {
public:
    // The text laid out in `font` on `device`, in the direction painters
    // lay texts out (QPainter::layoutDirection).
    QtShapedText(std::string_view cp932, const QFont& font, const QPaintDevice* device,
                 Qt::LayoutDirection direction);
    ~QtShapedText();
    QtShapedText(const QtShapedText&) = delete;
    QtShapedText& operator=(const QtShapedText&) = delete;

    // Its characters (UTF-16 units).
    int Length() const { return length_; }
    // Asks for what drawing it reads, while the caller places it.
    void Prefetch() const
    {
        FetchToRead(runs_.data());
        FetchToRead(glyphs_.data());
    }
    // metrics.horizontalAdvance of the text, `cp932` being the text itself.
    int Advance(const QFontMetrics& metrics, std::string_view cp932) const;
    // Draws the text with the start of its baseline at `baseline` of the
    // painter's frame (its transform), in the painter's pen and in `font`,
    // the font it was laid out in, which the painter has; `cp932` is the
    // text itself, should its layout be made again. The runs are handed to
    // the painter in `run`, the caller's, given each run's face and glyphs
    // in turn: a glyph run made for every text drawn would be allocated and
    // freed at each.
    void Draw(QPainter& painter, QPoint baseline, std::string_view cp932, const QFont& font,
              QGlyphRun& run) const;

private:
    struct Layout;
    bool DrawsGlyphs(const QPainter& painter, const QFont& font) const;
    void DrawGlyphs(QPainter& painter, QPoint baseline, QGlyphRun& run) const;
    // The layout, made again on the painter's device when it was let go.
    const Layout& LayoutOn(const QPainter& painter, std::string_view cp932, const QFont& font) const;

    // A run of glyphs in one face: where its baseline starts on the text's,
    // in 64ths of a pixel, how many glyphs it has, and whether its face is
    // the face of the run before.
    struct Run {
        QRawFont face;
        std::int32_t start = 0;
        std::uint16_t count = 0;
        bool sameFace = false;
    };
    // Makes the runs from the layout's; none when the layout draws the text
    // otherwise than glyph runs would.
    void KeepRuns(const QString& text, Qt::LayoutDirection direction);

    // The runs in the order drawn; the indexes of all their glyphs in turn,
    // and then the glyphs' places from the start of the text's baseline, x
    // and y in 64ths of a pixel (the places Qt lays glyphs out at).
    std::vector<Run> runs_;
    std::vector<std::uint32_t> glyphs_;
    mutable std::unique_ptr<Layout> layout_;  // let go while the glyphs serve
    mutable std::optional<int> advance_;
    int length_ = 0;
    bool byDrawText_ = false;  // drawn by QPainter::drawText
};
