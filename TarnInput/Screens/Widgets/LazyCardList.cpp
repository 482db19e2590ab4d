#include "TarnInput/Screens/Widgets/LazyCardList.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace tarn::input {

namespace {

// Items are built this far past each edge of the view at least (half a view where that is
// more), so that the wheel reveals items that are ready; they are kept until twice as far.
constexpr int kMinimumOverscan = 200;
// Building measures, and a measured height moves the items after it: a few rounds settle it.
constexpr int kRounds = 4;

int widgetLength(std::int64_t length)
{
    return static_cast<int>(std::clamp<std::int64_t>(length, 0, QWIDGETSIZE_MAX));
}

// Also across windows: the open list of a picker on a card counts as the card's.
bool holdsFocus(const QWidget* widget)
{
    for (const QWidget* focused = QApplication::focusWidget(); focused != nullptr; focused = focused->parentWidget()) {
        if (focused == widget) {
            return true;
        }
    }
    return false;
}

} // namespace

LazyCardList::LazyCardList(ItemFunctions items, int spacing, int estimatedHeight, QWidget* parent)
    : QWidget(parent)
    , m_items(std::move(items))
    , m_spacing(std::max(0, spacing))
    , m_initialEstimate(std::max(1, estimatedHeight))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

LazyCardList::~LazyCardList()
{
    if (m_scrollArea) {
        m_scrollArea->viewport()->removeEventFilter(this);
    }
}

void LazyCardList::setCount(std::size_t count)
{
    const auto anchor = anchorInView();
    const std::size_t before = m_count;
    m_count = count;
    for (std::size_t index = count; index < m_heights.size(); ++index) {
        setHeight(index, -1);
    }
    m_heights.resize(count, -1);
    m_topsStale = true;

    // Each widget follows its item's key: an item added or removed before it moves it by one.
    const std::size_t reach = (count > before ? count - before : before - count) + 1;
    std::vector<Built> kept;
    std::vector<std::size_t> taken;
    for (auto& item : m_built) {
        const auto index = newIndexOf(item, reach, taken);
        if (!index) {
            discard(item.widget);
            continue;
        }
        item.index = *index;
        taken.push_back(*index);
        kept.push_back(std::move(item));
    }
    std::ranges::sort(kept, {}, &Built::index);
    m_built = std::move(kept);
    for (auto& item : m_built) {
        m_items.show(*item.widget, item.index);
        measure(item);
    }
    refresh(anchor);
}

QWidget* LazyCardList::builtWidget(std::size_t index) const
{
    const auto found = std::ranges::find(m_built, index, &Built::index);
    return found == m_built.end() ? nullptr : found->widget;
}

QSize LazyCardList::sizeHint() const
{
    return {std::max(m_widestMinimum, m_widestHint), m_shownHeight};
}

QSize LazyCardList::minimumSizeHint() const
{
    return {m_widestMinimum, m_shownHeight};
}

bool LazyCardList::event(QEvent* event)
{
    // A built item's size hint changed (a card grew a row, a text wrapped anew).
    if (event->type() == QEvent::LayoutRequest) {
        const auto anchor = anchorInView();
        for (auto& item : m_built) {
            measure(item);
        }
        refresh(anchor);
    }
    return QWidget::event(event);
}

bool LazyCardList::eventFilter(QObject* watched, QEvent* event)
{
    if (m_scrollArea && watched == m_scrollArea->viewport() && event->type() == QEvent::Resize) {
        refresh(anchorInView());
    }
    return QWidget::eventFilter(watched, event);
}

void LazyCardList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refresh(anchorInView());
}

void LazyCardList::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    refresh(anchorInView());
}

void LazyCardList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Changes made while hidden reached the items but not their measures.
    const auto anchor = anchorInView();
    for (auto& item : m_built) {
        measure(item);
    }
    refresh(anchor);
}

void LazyCardList::attachToScrollArea()
{
    // The nearest scroll area whose view holds the list; a page being built may hold it elsewhere.
    QScrollArea* found = nullptr;
    for (QWidget* ancestor = this; ancestor->parentWidget() != nullptr && found == nullptr;
         ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor->parentWidget()->parentWidget());
        if (area != nullptr && area->viewport() == ancestor->parentWidget()) {
            found = area;
        }
    }
    if (found == m_scrollArea) {
        return;
    }
    if (m_scrollArea) {
        m_scrollArea->verticalScrollBar()->disconnect(this);
        m_scrollArea->viewport()->removeEventFilter(this);
    }
    m_scrollArea = found;
    m_pendingScroll.reset();
    if (found == nullptr) {
        return;
    }
    auto* bar = found->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { refresh(anchorInView()); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
        if (m_pendingScroll && *m_pendingScroll <= bar->maximum()) {
            bar->setValue(*std::exchange(m_pendingScroll, std::nullopt));
        }
    });
    found->viewport()->installEventFilter(this);
}

QRect LazyCardList::viewInList() const
{
    const bool inArea = m_scrollArea && m_scrollArea->viewport()->isAncestorOf(this);
    const QWidget* frame = inArea ? m_scrollArea->viewport() : window();
    return {mapFrom(frame, QPoint(0, 0)), frame->size()};
}

int LazyCardList::overscan() const
{
    return std::max(kMinimumOverscan, viewInList().height() / 2);
}

std::optional<LazyCardList::Anchor> LazyCardList::anchorInView()
{
    const QRect view = viewInList();
    if (view.top() <= 0) {
        return std::nullopt;
    }
    for (const auto& item : m_built) {
        const std::int64_t top = topOf(item.index);
        if (top + heightOf(item.index) > view.top()) {
            // Only an item in view has a place on screen to keep.
            return top <= view.bottom() ? std::optional(Anchor {item.widget, top}) : std::nullopt;
        }
    }
    return std::nullopt;
}

void LazyCardList::keepInPlace(const std::optional<Anchor>& anchor)
{
    if (!anchor || !m_scrollArea) {
        return;
    }
    const auto found = std::ranges::find(m_built, anchor->widget, &Built::widget);
    if (found == m_built.end()) {
        return;
    }
    const std::int64_t moved = topOf(found->index) - anchor->top;
    if (moved == 0) {
        return;
    }
    auto* bar = m_scrollArea->verticalScrollBar();
    const int wanted = widgetLength(bar->value() + moved);
    // The page grows to the new height once its layout has run; the rest of the way is taken then.
    m_pendingScroll.reset();
    if (wanted > bar->maximum()) {
        m_pendingScroll = wanted;
    }
    bar->setValue(wanted);
}

void LazyCardList::refresh(const std::optional<Anchor>& anchor)
{
    // Scrolling to keep an item in place comes back here: it is this refresh's own doing.
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    attachToScrollArea();
    if (width() != m_measuredWidth) {
        remeasureAll();
    }
    // Each round builds what the view lacks; measuring moves the items after the measured ones,
    // so the view follows the item it showed before the round.
    auto kept = anchor;
    for (int round = 0; round < kRounds; ++round) {
        keepInPlace(kept);
        kept = anchorInView();
        if (!buildMissingInView()) {
            break;
        }
    }
    keepInPlace(kept);
    dropFarWidgets();
    placeWidgets();
    updateSizeHint();
    m_refreshing = false;
}

bool LazyCardList::buildMissingInView()
{
    if (m_count == 0) {
        return false;
    }
    const QRect view = viewInList();
    const int margin = overscan();
    const std::int64_t from = std::int64_t(view.top()) - margin;
    const std::int64_t to = std::int64_t(view.bottom()) + margin;
    updateTops();
    const auto begin = m_tops.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(m_count);
    // From the last item starting at or above `from` to the last one starting at or above `to`.
    const auto first
        = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::upper_bound(begin, end, from) - begin - 1));
    const auto last = static_cast<std::size_t>(std::upper_bound(begin, end, to) - begin);
    bool builtAny = false;
    for (std::size_t index = first; index < last; ++index) {
        if (builtWidget(index) == nullptr) {
            build(index);
            builtAny = true;
        }
    }
    return builtAny;
}

void LazyCardList::build(std::size_t index)
{
    Built item {index, m_items.key(index), m_items.make(index)};
    item.widget->setParent(this);
    measure(item);
    item.widget->show();
    const auto place = std::ranges::upper_bound(m_built, index, {}, &Built::index);
    m_built.insert(place, std::move(item));
}

void LazyCardList::dropFarWidgets()
{
    const QRect view = viewInList();
    const int margin = 2 * overscan();
    const std::int64_t from = std::int64_t(view.top()) - margin;
    const std::int64_t to = std::int64_t(view.bottom()) + margin;
    std::erase_if(m_built, [&](const Built& item) {
        const std::int64_t top = topOf(item.index);
        const bool far = top + heightOf(item.index) < from || top > to;
        if (!far || holdsFocus(item.widget)) {
            return false;
        }
        discard(item.widget);
        return true;
    });
}

void LazyCardList::placeWidgets()
{
    for (const auto& item : m_built) {
        item.widget->setGeometry(0, widgetLength(topOf(item.index)), width(), heightOf(item.index));
    }
}

void LazyCardList::measure(Built& item)
{
    QWidget& widget = *item.widget;
    widget.ensurePolished();
    int height = widget.hasHeightForWidth() ? widget.heightForWidth(width()) : -1;
    if (height < 0) {
        height = widget.sizeHint().height();
    }
    // As a layout would size it: never below its minimum size hint, always within its own bounds.
    const QSize minimum = widget.minimumSizeHint();
    height = std::clamp(std::max(height, minimum.height()), widget.minimumHeight(), widget.maximumHeight());
    m_widestMinimum = std::max(m_widestMinimum, std::max(minimum.width(), widget.minimumWidth()));
    m_widestHint = std::max(m_widestHint, widget.sizeHint().width());
    setHeight(item.index, height);
}

void LazyCardList::remeasureAll()
{
    m_measuredWidth = width();
    std::ranges::fill(m_heights, -1);
    m_measuredSum = 0;
    m_measuredCount = 0;
    m_topsStale = true;
    for (auto& item : m_built) {
        measure(item);
    }
}

void LazyCardList::setHeight(std::size_t index, int height)
{
    int& stored = m_heights[index];
    if (stored == height) {
        return;
    }
    if (stored >= 0) {
        m_measuredSum -= stored;
        --m_measuredCount;
    }
    if (height >= 0) {
        m_measuredSum += height;
        ++m_measuredCount;
    }
    stored = height;
    m_topsStale = true;
}

int LazyCardList::heightOf(std::size_t index) const
{
    if (m_heights[index] >= 0) {
        return m_heights[index];
    }
    return m_measuredCount > 0 ? static_cast<int>(m_measuredSum / std::int64_t(m_measuredCount)) : m_initialEstimate;
}

std::int64_t LazyCardList::topOf(std::size_t index)
{
    updateTops();
    return m_tops[index];
}

std::int64_t LazyCardList::totalHeight()
{
    updateTops();
    return m_count == 0 ? 0 : m_tops[m_count] - m_spacing;
}

void LazyCardList::updateTops()
{
    if (!m_topsStale && m_tops.size() == m_count + 1) {
        return;
    }
    m_tops.resize(m_count + 1);
    std::int64_t top = 0;
    for (std::size_t index = 0; index < m_count; ++index) {
        m_tops[index] = top;
        top += heightOf(index) + m_spacing;
    }
    m_tops[m_count] = top;
    m_topsStale = false;
}

std::optional<std::size_t> LazyCardList::newIndexOf(
    const Built& item, std::size_t reach, const std::vector<std::size_t>& taken) const
{
    const auto matches = [&](std::size_t index) {
        return index < m_count && std::ranges::find(taken, index) == taken.end() && m_items.key(index) == item.key;
    };
    if (matches(item.index)) {
        return item.index;
    }
    for (std::size_t step = 1; step <= reach; ++step) {
        if (item.index >= step && matches(item.index - step)) {
            return item.index - step;
        }
        if (matches(item.index + step)) {
            return item.index + step;
        }
    }
    return std::nullopt;
}

void LazyCardList::discard(QWidget* widget) const
{
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void LazyCardList::updateSizeHint()
{
    // The widths only grow: a list that narrowed as it scrolled would shift the page sideways.
    const int height = widgetLength(totalHeight());
    if (height != m_shownHeight || m_widestMinimum != m_shownWidths.first || m_widestHint != m_shownWidths.second) {
        m_shownHeight = height;
        m_shownWidths = {m_widestMinimum, m_widestHint};
        updateGeometry();
    }
}

} // namespace tarn::input
