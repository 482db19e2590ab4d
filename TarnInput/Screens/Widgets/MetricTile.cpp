/*
 * Draws a tile from its stored title, value, highlight and sizes, and asks for layout or repaint
 * only when something changes. sizeHint and paintEvent build the same two fonts from the stored
 * sizes, so the measured height and the drawn block always match. Setters for text and highlight
 * return early on an unchanged value.
 */
#include "TarnInput/Screens/Widgets/MetricTile.h"

#include <algorithm>

#include <QPainter>

#include "TarnKit/UI/Glass/TarnContinuousShape.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnBidiText.h"
#include "TarnKit/UI/Text/TarnTextStyles.h"

namespace tarn::input {

namespace {
QFont valueFont(double size)
{
    // Bold monospaced, so figures of equal digit count keep one width as the value changes.
    return TarnTextStyles::systemFont(size, QFont::Bold, TarnFontDesign::monospaced);
}
QFont titleFont(double size)
{
    return TarnTextStyles::systemFont(size);
}
} // namespace

MetricTile::MetricTile(double valueSize, double titleSize, QWidget* parent)
    : QWidget(parent)
    , m_valueSize(valueSize)
    , m_titleSize(titleSize)
    , m_accent(Qt::white)
{
    // Tiles share their row's width; their height comes from sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MetricTile::setTitle(const QString& title)
{
    if (title == m_title) {
        return;
    }
    m_title = title;
    // The title's width and font are part of sizeHint, so the layout must read it again.
    updateGeometry();
    update();
}

void MetricTile::setValue(const QString& value)
{
    if (value == m_value) {
        return;
    }
    m_value = value;
    // Only repaints: the layout does not re-read sizeHint, and paintEvent fits the value into the
    // tile's current width.
    update();
}

void MetricTile::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted) {
        return;
    }
    m_highlighted = highlighted;
    update();
}

void MetricTile::setValueSize(double valueSize)
{
    // No equality check here or in setAccent: each call relayouts or repaints.
    m_valueSize = valueSize;
    updateGeometry();
    update();
}

void MetricTile::setAccent(const QColor& accent)
{
    m_accent = accent;
    update();
}

QColor MetricTile::valueColor() const
{
    return m_highlighted ? m_accent : QColor(Qt::white);
}

QSize MetricTile::sizeHint() const
{
    const QFontMetricsF value(valueFont(m_valueSize));
    const QFontMetricsF title(titleFont(m_titleSize));
    // Width is the wider of the two lines plus padding on both sides. Height is value line +
    // spacing + title line + padding top and bottom; e.g. lines of 20 and 14 give 20 + 3 + 14 + 20
    // = 57.
    const double width = std::max(value.horizontalAdvance(m_value), title.horizontalAdvance(m_title)) + 2 * kPadding;
    return QSize(qCeil(width), qCeil(value.height() + kSpacing + title.height() + 2 * kPadding));
}

QSize MetricTile::minimumSizeHint() const
{
    // Narrow down to its padding alone, with the text fitted to what width is left, but never
    // shorter than its full hint.
    return QSize(qCeil(2 * kPadding), sizeHint().height());
}

void MetricTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    TarnContinuousShape::paintRoundedRect(painter, QRectF(rect()), 10, TarnGlassTokens::surface2(), Qt::transparent);
    const QFont value = valueFont(m_valueSize);
    const QFontMetricsF valueMetrics(value);
    const QFontMetricsF blockTitleMetrics(titleFont(m_titleSize));
    // Value and title sit together in the middle, so a tile stretched to its row's height (a
    // smaller value beside larger ones) lines its title up with its neighbours'.
    const double block = valueMetrics.height() + kSpacing + blockTitleMetrics.height();
    // At the hint height this equals kPadding: (57 - 37) / 2 = 10. A taller tile, say 80, gives
    // (80 - 37) / 2 = 21.5. The max keeps the top padding when the tile is squeezed below its
    // hint.
    const double top = std::max(kPadding, (height() - block) / 2);
    const QRectF content = QRectF(rect()).adjusted(kPadding, top, -kPadding, -kPadding);
    painter.setFont(value);
    painter.setPen(valueColor());
    TarnBidiText::drawText(painter, QRectF(content.left(), content.top(), content.width(), valueMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, TarnTextStyles::singleLine(m_value, valueMetrics, content.width()));
    const QFont title = titleFont(m_titleSize);
    const QFontMetricsF titleMetrics(title);
    painter.setFont(title);
    painter.setPen(TarnGlassTokens::textMuted());
    TarnBidiText::drawText(painter,
        QRectF(
            content.left(), content.top() + valueMetrics.height() + kSpacing, content.width(), titleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, TarnTextStyles::singleLine(m_title, titleMetrics, content.width()));
}

} // namespace tarn::input
