#include "TarnInput/Overlays/Ripples/ClickRippleHaloView.h"

#include <algorithm>
#include <cmath>

#include <QPaintEngine>
#include <QPainter>

namespace tarn::input {

namespace {

constexpr double kRadius = RippleAnimation::kHaloDiameter / 2.0;

// How much of the pixel whose centre lies `distance` from the halo's centre a circle of `radius`
// covers: the pixel is taken as a unit wide band across the circle's edge.
double coverage(double radius, double distance)
{
    return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

QRect circleBounds(QPointF centre, double radius, bool roundOutward)
{
    const double r = roundOutward ? std::ceil(radius) : std::floor(radius);
    const int x = static_cast<int>(std::lround(centre.x() - r));
    const int y = static_cast<int>(std::lround(centre.y() - r));
    const int side = static_cast<int>(2.0 * r);
    return {x, y, side, side};
}

} // namespace

ClickRippleHaloView::ClickRippleHaloView(bool isRightClick, QWidget* parent)
    : QWidget(parent)
    , m_isRightClick(isRightClick)
    , m_frame(RippleAnimation::frameAt(std::chrono::nanoseconds::zero()))
{
    setObjectName(QStringLiteral("clickRippleHalo"));
    setFixedSize(RippleAnimation::kWindowSide, RippleAnimation::kWindowSide);
}

void ClickRippleHaloView::setIsRightClick(bool isRightClick)
{
    m_isRightClick = isRightClick;
    update();
}

void ClickRippleHaloView::setFrame(const RippleFrame& frame, bool compositing)
{
    m_frame = frame;
    m_compositing = compositing;
    update();
}

QRegion ClickRippleHaloView::ringRegion() const
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double outer = kRadius * m_frame.scale;
    const double inner = (kRadius - m_frame.ringLineWidth) * m_frame.scale;
    const QRegion outside(circleBounds(centre, outer, true), QRegion::Ellipse);
    if (inner <= 1.0) {
        return outside;
    }
    return outside.subtracted(QRegion(circleBounds(centre, inner, false), QRegion::Ellipse));
}

void ClickRippleHaloView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The device painted on, which is not the widget when it is rendered into an image.
    drawHalo(painter.paintEngine()->paintDevice()->devicePixelRatioF());
    // The image holds every pixel of the window, the transparent ones included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), m_halo);
}

void ClickRippleHaloView::drawHalo(double ratio)
{
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (m_halo.size() != pixels) {
        m_halo = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    }
    m_halo.setDevicePixelRatio(ratio);

    // In device pixels. The scale applies to the line width too, as it would to a drawn picture
    // of the ring; the ring is stroked inside the circle, so it reaches in from the disc's edge.
    const double centreX = pixels.width() / 2.0;
    const double centreY = pixels.height() / 2.0;
    const double outer = kRadius * m_frame.scale * ratio;
    const double inner = (kRadius - m_frame.ringLineWidth) * m_frame.scale * ratio;
    const double opacity = m_compositing ? m_frame.opacity : 1.0;
    const double discOpacity = m_compositing ? m_frame.discOpacity : 0.0;
    const QRgb color = RippleAnimation::color(m_isRightClick).rgb();
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_halo.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
            const double inDisc = coverage(outer, distance);
            const double ring = inDisc - coverage(inner, distance);
            // The ring over the disc, and the whole halo at the frame's opacity.
            const double alpha = opacity * (ring + discOpacity * inDisc * (1.0 - ring));
            line[x] = qPremultiply(
                qRgba(qRed(color), qGreen(color), qBlue(color), static_cast<int>(std::lround(alpha * 255.0))));
        }
    }
}

} // namespace tarn::input
