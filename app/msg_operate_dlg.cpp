#include "app/msg_operate_dlg.h"

#include "platform/cp932.h"
#include "platform/default_palette.h"
#include "platform/device_context.h"
#include "platform/qt/qt_gdi_objects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kPromptBytes = 127;  // the 128-byte text less its terminating zero

// Palette entries of the window: white ground, red alerts, blue prompts.
constexpr int kBackground = 19;
constexpr int kAlertText = 13;
constexpr int kNormalText = 16;

// Where the text starts in the frame, and the font it is written in.
constexpr int kTextLeft = 5;
constexpr int kTextTop = 4;
// The white ground leaves a pixel of the frame's inside on each side.
constexpr int kGroundInset = 1;

QtFont PromptFont()
{
    FontSpec spec;
    spec.height = 14;
    spec.width = 7;
    spec.charSet = kShiftJisCharset;
    spec.faceName = "ＭＳゴシック";
    QtFont font = ToQtFont(spec);
    font.font.setFixedPitch(true);
    return font;
}

// How wide the window's font draws a text, in pixels, the font's width
// (its horizontal scale) included.
int PromptTextWidth(const QString& text)
{
    const QtFont font = PromptFont();
    return int(std::ceil(QFontMetricsF(font.font).horizontalAdvance(text) * font.horizontalScale));
}

}  // namespace

std::string CutPrompt(std::string_view utf8)
{
    return std::string(TruncateCp932(Utf8ToCp932(utf8), kPromptBytes));
}

CMsgOperateDlg::CMsgOperateDlg(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // Forty 'W' of the desktop's font at least; a Japanese desktop's narrow
    // font makes that too little for the prompts, which widen it (Hold).
    const QFontMetrics metrics(font());
    const QFontMetrics promptMetrics(PromptFont().font);
    setFixedSize(metrics.horizontalAdvance(QString(40, 'W')), kTextTop * 2 + promptMetrics.height());
}

void CMsgOperateDlg::Hold(std::string_view utf8)
{
    Widen(QString::fromStdString(Cp932ToUtf8(CutPrompt(utf8))));
}

void CMsgOperateDlg::Widen(const QString& text)
{
    // The text's margin on the left again on the right, inside the frame.
    const int needed = 2 * kTextLeft + PromptTextWidth(text) + 2 * (frameWidth() + kGroundInset);
    if (needed > width()) setFixedWidth(needed);
}

void CMsgOperateDlg::ShowPrompt(std::string_view utf8, int alert)
{
    m_alert = alert;
    m_text = CutPrompt(utf8);
    Widen(Text());
    repaint();
}

QString CMsgOperateDlg::Text() const
{
    return QString::fromStdString(Cp932ToUtf8(m_text));
}

void CMsgOperateDlg::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect().adjusted(kGroundInset, kGroundInset, -kGroundInset, -kGroundInset),
                     ToQColor(PaletteIndexColour(kBackground)));
    if (m_text.empty()) return;
    const QtFont font = PromptFont();
    painter.setFont(font.font);
    painter.setPen(ToQColor(PaletteIndexColour(m_alert != 0 ? kAlertText : kNormalText)));
    painter.translate(kTextLeft, kTextTop);
    painter.scale(font.horizontalScale, 1.0);
    painter.drawText(QPointF(0, QFontMetricsF(font.font).ascent()), Text());
}
