/*
 * A flow layout built on two static helpers that do the wrapping arithmetic on plain sizes:
 * measure computes the size the items need, and place computes each item's corner. The QLayout
 * overrides collect the size hints of non-empty items and feed them to these helpers.
 * heightForWidth and sizeHint go through measure and then add the contents margins. setGeometry
 * goes through place and mirrors the result for right-to-left widgets. The layout owns its items
 * and deletes them when it is destroyed.
 */
#include "TarnKit/UI/Glass/TarnFlowLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QStyle>
#include <QWidget>

namespace tarn {

namespace {

// Placing lets an item end this far past the right edge before it wraps.
constexpr double kPlacingOverflowAllowance = 0.5;

} // namespace

TarnFlowLayout::TarnFlowLayout(double spacing, double lineSpacing, QWidget* parent)
    : QLayout(parent)
    , m_itemSpacing(spacing)
    , m_lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

TarnFlowLayout::~TarnFlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void TarnFlowLayout::setItemSpacing(double spacing)
{
    m_itemSpacing = spacing;
    invalidate();
}

void TarnFlowLayout::setLineSpacing(double spacing)
{
    m_lineSpacing = spacing;
    invalidate();
}

QSizeF TarnFlowLayout::measure(
    const std::vector<QSizeF>& itemSizes, std::optional<double> proposedWidth, double spacing, double lineSpacing)
{
    const double limit = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    double x = 0;
    double lineHeight = 0;
    double y = 0;
    double widest = 0;
    for (const QSizeF& size : itemSizes) {
        double lineEnd = x + size.width();
        // The x > 0 check keeps the first item of a line from wrapping. With a limit of 100,
        // spacing 8 and widths 60 and 50: the first item ends at 60 and x becomes 68. The second
        // would end at 118, so it wraps and ends at 50.
        if (x > 0 && limit < lineEnd) {
            y += lineSpacing + lineHeight;
            lineHeight = 0;
            x = 0;
            lineEnd = size.width();
        }
        // Using lineEnd rather than x leaves trailing spacing out of the widest line.
        widest = std::max(widest, lineEnd);
        x += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    // The height is the earlier lines plus the last line. With no items the height is 0.
    return {proposedWidth ? *proposedWidth : widest, y + lineHeight};
}

std::vector<QPointF> TarnFlowLayout::place(
    const std::vector<QSizeF>& itemSizes, const QRectF& bounds, double spacing, double lineSpacing)
{
    std::vector<QPointF> origins;
    origins.reserve(itemSizes.size());
    double x = bounds.left();
    double y = bounds.top();
    double lineHeight = 0;
    for (const QSizeF& size : itemSizes) {
        // With right at 100, an item ending at 100.4 stays on the line, while one ending at 100.6
        // wraps.
        if (x > bounds.left() && x + size.width() > bounds.right() + kPlacingOverflowAllowance) {
            y += lineSpacing + lineHeight;
            x = bounds.left();
            lineHeight = 0;
        }
        origins.emplace_back(x, y);
        x += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    return origins;
}

void TarnFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int TarnFlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* TarnFlowLayout::itemAt(int index) const
{
    // Out-of-range indexes give null, which stops QLayout's loops over the items.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* TarnFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations TarnFlowLayout::expandingDirections() const
{
    return {};
}

bool TarnFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TarnFlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Margins wider than the given width clamp the inner width to 0, not to a negative value.
    const double inner = std::max(0, width - margins.left() - margins.right());
    return withMargins(measure(idealSizes(visibleItems()), inner, m_itemSpacing, m_lineSpacing)).height();
}

QSize TarnFlowLayout::sizeHint() const
{
    return withMargins(measure(idealSizes(visibleItems()), std::nullopt, m_itemSpacing, m_lineSpacing));
}

QSize TarnFlowLayout::minimumSize() const
{
    // The narrowest the layout can go is its widest item on a line of its own.
    double widest = 0;
    for (const QSizeF& size : idealSizes(visibleItems())) {
        widest = std::max(widest, size.width());
    }
    // The minimum height is 0 plus the margins. The real height comes from heightForWidth.
    return withMargins(QSizeF(widest, 0));
}

void TarnFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const std::vector<QLayoutItem*> items = visibleItems();
    const std::vector<QSizeF> sizes = idealSizes(items);
    const QRectF bounds = QRectF(rect.marginsRemoved(contentsMargins()));
    const std::vector<QPointF> origins = place(sizes, bounds, m_itemSpacing, m_lineSpacing);
    // Lines start at the leading edge: the right one in a mirrored window.
    const Qt::LayoutDirection direction
        = parentWidget() != nullptr ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    // origins and sizes line up with items by index, because all three come from the same
    // visibleItems list.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Origins are rounded to the nearest pixel, and sizes are converted by toSize.
        const QPoint origin(
            static_cast<int>(std::lround(origins[i].x())), static_cast<int>(std::lround(origins[i].y())));
        // visualRect reflects the item's rectangle horizontally within rect when the direction is
        // right-to-left, so lines start at the right edge.
        items[i]->setGeometry(QStyle::visualRect(direction, rect, QRect(origin, sizes[i].toSize())));
    }
}

std::vector<QLayoutItem*> TarnFlowLayout::visibleItems() const
{
    std::vector<QLayoutItem*> items;
    for (QLayoutItem* item : m_items) {
        // isEmpty is true for hidden widgets, so they take no room.
        if (!item->isEmpty()) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<QSizeF> TarnFlowLayout::idealSizes(const std::vector<QLayoutItem*>& items)
{
    std::vector<QSizeF> sizes;
    sizes.reserve(items.size());
    for (const QLayoutItem* item : items) {
        sizes.emplace_back(item->sizeHint());
    }
    return sizes;
}

QSize TarnFlowLayout::withMargins(const QSizeF& size) const
{
    const QMargins margins = contentsMargins();
    // Rounding up before adding margins keeps fractional sizes from being cut short.
    return {static_cast<int>(std::ceil(size.width())) + margins.left() + margins.right(),
        static_cast<int>(std::ceil(size.height())) + margins.top() + margins.bottom()};
}

} // namespace tarn
