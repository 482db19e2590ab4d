/*
 * Paints a symbol icon followed by one line of text, in one font and colour, and mirrors both for
 * right-to-left layouts. Each setter stores its value and schedules a repaint. Only a text change
 * also asks the layout for new sizes, because the symbol's side comes from the font metrics alone.
 * The size hints and paintEvent take that side from the same metrics, so the symbol drawn fits the
 * height the hint asked for.
 */
#include "TarnInput/Screens/Widgets/SymbolLabel.h"

#include <QPainter>

#include "TarnInput/Screens/Widgets/VisualRect.h"
#include "TarnKit/UI/Text/TarnBidiText.h"
#include "TarnKit/UI/Text/TarnSymbolIcons.h"
#include "TarnKit/UI/Text/TarnTextStyles.h"

namespace tarn::input {

SymbolLabel::SymbolLabel(std::string symbol, const QFont& font, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_symbol(std::move(symbol))
    , m_font(font)
    , m_color(color)
{
    // The height is fixed at sizeHint's height, which is the taller of the symbol and the text
    // line, so layouts never stretch it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SymbolLabel::setText(const QString& text)
{
    // An unchanged text returns here, so it causes no relayout and no repaint.
    if (text == m_text) {
        return;
    }
    m_text = text;
    updateGeometry();
    update();
}

void SymbolLabel::setSymbol(std::string symbol)
{
    m_symbol = std::move(symbol);
    update();
}

void SymbolLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize SymbolLabel::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    const double side = TarnSymbolIcons::sideForText(metrics);
    // Width is the symbol side plus kGap plus the full text advance, rounded up.
    return QSize(qCeil(side + kGap + metrics.horizontalAdvance(m_text)), qCeil(std::max(side, metrics.height())));
}

QSize SymbolLabel::minimumSizeHint() const
{
    const QFontMetricsF metrics(m_font);
    // The minimum width keeps only the symbol and the gap, so the label can be narrowed until no
    // text is left. The text is fitted to whatever width remains when it is painted.
    return QSize(qCeil(TarnSymbolIcons::sideForText(metrics) + kGap), sizeHint().height());
}

void SymbolLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(m_font);
    const double side = TarnSymbolIcons::sideForText(metrics);
    // The symbol leads the text: on its right in a right-to-left layout.
    const QRectF bounds(rect());
    TarnSymbolIcons::paint(painter, visualRect(layoutDirection(), bounds, QRectF(0, (height() - side) / 2, side, side)),
        m_symbol, m_color);
    painter.setFont(m_font);
    painter.setPen(m_color);
    // The text gets the width left after the symbol and the gap. It is mirrored the same way, so
    // it stays after the symbol in either direction.
    const QRectF textRect
        = visualRect(layoutDirection(), bounds, QRectF(side + kGap, 0, width() - side - kGap, height()));
    TarnBidiText::drawText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter,
        TarnTextStyles::singleLine(m_text, metrics, textRect.width()));
}

} // namespace tarn::input
