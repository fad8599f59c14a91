// The preview box of the attribute dialogs: a framed area whose inside, one
// pixel in from its edge, is cleared white, and in which the dialog's sample
// is drawn with a one-pixel black pen through a device context, so that the
// same drawing is on the screen and in the tests.
#pragma once

#include "platform/device_context.h"

#include <QWidget>

#include <functional>
#include <string_view>

// A sample draws itself in `inner` (the client area shrunk by one pixel)
// with the black pen selected.
using PreviewSample = std::function<void(DeviceContext& dc, const IntRect& inner)>;

// Clears the inside of a client area of `client` pixels white and draws the
// sample there.
void DrawPreviewBox(DeviceContext& dc, IntSize client, const PreviewSample& sample);

// A sample's text: the small fixed-pitch face of the previews, on a
// transparent background.
void DrawSampleText(DeviceContext& dc, IntPoint at, std::string_view text);

class CPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit CPreviewBox(QSize size, QWidget* parent = nullptr);
    // Draws the new sample at once.
    void SetSample(PreviewSample sample);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreviewSample sample_;
};
