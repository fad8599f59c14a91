// A device context that writes an enhanced metafile: every primitive becomes
// its EMF record, preceded by the records that bring the metafile's pen,
// brush, font, colours, modes and clipping to the state it was drawn in
// (objects are made when first needed and deleted once replaced). The
// picture is in the device units of the reference device.
//
// Text is measured by a function the caller gives (the program measures with
// the fonts it shows on the screen, so that the layout of texts matches the
// window); without one, every byte is half the font's height wide.
#pragma once

#include "platform/device_context.h"
#include "platform/emf_records.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The advance of the text (cp932) in the font, and its height.
using TextMeasure = std::function<IntSize(const FontSpec& font, std::string_view cp932)>;

class EmfDeviceContext : public DeviceContext {
public:
    explicit EmfDeviceContext(const EmfReference& reference = {}, TextMeasure measure = {});

    IntSize GetDeviceSize() const override { return reference_.pixels; }
    int GetLogPixelsX() const override;

    // The whole metafile. Drawing afterwards adds nothing.
    std::vector<std::uint8_t> Finish();

protected:
    void DevPolyline(std::span<const IntPoint> points) override;
    void DevBezier(std::span<const IntPoint> points) override;
    void DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind) override;
    void DevRectangle(const IntRect& box) override;
    void DevEllipse(const IntRect& box) override;
    void DevPolygon(std::span<const IntPoint> points) override;
    void DevFillRect(const IntRect& rect, const BrushSpec& brush) override;
    void DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode, const BrushSpec& brush) override;
    void DevSetPixel(IntPoint p, COLORREF colour) override;
    void DevText(IntPoint p, std::string_view cp932) override;
    IntSize DevTextExtent(std::string_view cp932) override;
    void DevImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity) override;
    void DevStrokePath(const std::vector<std::vector<IntPoint>>& figures) override;

private:
    // A graphics object of the metafile and its handle.
    template <typename Spec>
    struct Selected {
        std::optional<Spec> spec;
        std::uint32_t handle = 0;
    };

    bool Open() const { return !finished_; }
    // The states the primitives need, written where they differ from the
    // metafile's.
    void SyncLine();
    void SyncFigure(const PenSpec& pen, const BrushSpec& brush, RasterOp rop, PolyFillMode fillMode);
    void SyncText();
    void SyncClip();
    void SyncBackground();
    void SyncPen(const PenSpec& pen);
    void SyncBrush(const BrushSpec& brush);
    void SyncFont(const FontSpec& font);
    void SyncValue(std::optional<std::uint32_t>& written, emf::RecordType type, std::uint32_t value);
    // Makes an object with `create`, selects it and deletes the one it replaces.
    template <typename Spec, typename Create>
    void Replace(Selected<Spec>& selected, const Spec& spec, Create create);
    std::uint32_t NewHandle();
    // How far a line of the current pen reaches beyond its points.
    int PenMargin() const;

    EmfReference reference_;
    TextMeasure measure_;
    EmfRecordWriter writer_;
    bool finished_ = false;

    Selected<PenSpec> pen_;
    Selected<BrushSpec> brush_;
    Selected<FontSpec> font_;
    std::optional<std::uint32_t> rop_, bkMode_, bkColour_, textColour_, fillMode_, textAlign_;
    std::optional<IntRect> clip_;           // the metafile's clipping now: none at the start
    std::vector<bool> handlesInUse_{true};  // handle 0 is the metafile's own
};
