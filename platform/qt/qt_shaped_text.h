// A text of the drawing (cp932 bytes) laid out once in one font and drawn
// again and again in the very pixels QPainter::drawText draws it in, for the
// device contexts that write the same texts at every repaint. A fit-all of a
// large drawing keeps tens of thousands of them: each keeps little.
//
// Most texts of a drawing (numbers, words of one script) are laid out as one
// item in one face: such a text keeps only its glyphs and their places, and
// is drawn as a glyph run through the very arithmetic Qt's text layout takes
// to the same cached glyphs (the frame moved to the item's baseline, the
// glyphs' places mapped through it), where Qt draws cached glyphs: on an
// image of whole pixels, glyphs of under 64 pixels square as the frame
// turns and stretches them. Elsewhere, and for other texts, the text's
// layout is drawn, kept with its glyphs (a layout lets them go once laid out
// and shapes the text again at every draw); a text that a layout draws
// otherwise than drawText does (a line break, an underline) is drawn by
// drawText.
#pragma once

#include <QFont>
#include <QFontMetrics>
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
    // metrics.horizontalAdvance of the text, `cp932` being the text itself.
    int Advance(const QFontMetrics& metrics, std::string_view cp932) const;
    // Draws the text with the start of its baseline at `baseline` of the
    // painter's frame (its transform), in the painter's pen and in `font`,
    // the font it was laid out in, which the painter has; `cp932` is the
    // text itself, should its layout be made again.
    void Draw(QPainter& painter, QPoint baseline, std::string_view cp932, const QFont& font) const;

private:
    struct Layout;
    bool DrawsGlyphs(const QPainter& painter, const QFont& font) const;
    void DrawGlyphs(QPainter& painter, QPoint baseline) const;
    // The layout, made again on the painter's device when it was let go.
    const Layout& LayoutOn(const QPainter& painter, std::string_view cp932, const QFont& font) const;

    // One item in one face: the face, and each glyph's index and then its
    // place from the start of the item's baseline, x and y in 64ths of a
    // pixel (the places Qt lays glyphs out at).
    QRawFont face_;
    std::vector<std::uint32_t> glyphs_;
    mutable std::unique_ptr<Layout> layout_;  // let go while the glyphs serve
    mutable std::optional<int> advance_;
    int length_ = 0;
    bool byDrawText_ = false;  // drawn by QPainter::drawText
};
