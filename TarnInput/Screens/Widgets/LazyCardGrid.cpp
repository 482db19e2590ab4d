#include "TarnInput/Screens/Widgets/LazyCardGrid.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QEvent>
#include <QVBoxLayout>

#include "TarnInput/Screens/Widgets/AdaptiveGridLayout.h"

namespace tarn::input {

// One row of the grid: its cards side by side in the grid's columns.
class LazyCardGrid::Row : public QWidget {
public:
    explicit Row(const Shape& shape)
        : m_minimumWidth(shape.minimumColumnWidth)
        , m_layout(new AdaptiveGridLayout(shape.minimumColumnWidth, shape.columnSpacing, shape.rowSpacing, this))
    {
    }

    // A row narrows to one column, and its height follows its width (heightForWidth): it is
    // never as tall as its cards would be stacked in that one column.
    QSize minimumSizeHint() const override { return {m_minimumWidth, 0}; }

    // Shows `count` items from `first` on, each in the card that showed its key where there is one.
    void showItems(const LazyCardList::ItemFunctions& cards, std::size_t first, std::size_t count)
    {
        std::vector<Card> shown;
        shown.reserve(count);
        for (std::size_t index = first; index < first + count; ++index) {
            std::string key = cards.key(index);
            const auto kept
                = std::ranges::find_if(m_cards, [&](const Card& card) { return card.widget && card.key == key; });
            if (kept != m_cards.end()) {
                cards.show(*kept->widget, index);
                shown.push_back({std::move(key), std::exchange(kept->widget, nullptr)});
            } else {
                shown.push_back({std::move(key), cards.make(index)});
            }
        }
        for (const auto& card : m_cards) {
            if (card.widget) {
                card.widget->hide();
                card.widget->setParent(nullptr);
                card.widget->deleteLater();
            }
        }
        while (auto* item = m_layout->takeAt(0)) {
            delete item;
        }
        for (const auto& card : shown) {
            m_layout->addWidget(card.widget);
            card.widget->show();
        }
        m_cards = std::move(shown);
    }

    QWidget* cardAt(std::size_t slot) const { return slot < m_cards.size() ? m_cards[slot].widget : nullptr; }
    std::size_t cardCount() const { return m_cards.size(); }

private:
    struct Card {
        std::string key;
        QWidget* widget = nullptr;
    };

    int m_minimumWidth;
    AdaptiveGridLayout* m_layout;
    std::vector<Card> m_cards;
};

LazyCardGrid::LazyCardGrid(LazyCardList::ItemFunctions cards, Shape shape, QWidget* parent)
    : QWidget(parent)
    , m_cards(std::move(cards))
    , m_shape(shape)
    , m_rows(new LazyCardList(
          {[this](std::size_t rowIndex) -> QWidget* {
               auto* row = new Row(m_shape);
               showRow(*row, rowIndex);
               return row;
           },
              [this](QWidget& row, std::size_t rowIndex) { showRow(static_cast<Row&>(row), rowIndex); },
              // A row stays in its place; the cards in it follow their items.
              [](std::size_t rowIndex) { return std::to_string(rowIndex); }},
          shape.rowSpacing, shape.estimatedRowHeight))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rows);
    // Sees the list's new width before the list itself does, so the list measures its rows as
    // they will be dealt.
    m_rows->installEventFilter(this);
}

void LazyCardGrid::setCount(std::size_t count)
{
    m_count = count;
    m_rows->setCount(rowCount());
}

QWidget* LazyCardGrid::builtCard(std::size_t index) const
{
    const auto columns = static_cast<std::size_t>(m_columns);
    auto* row = static_cast<Row*>(m_rows->builtWidget(index / columns));
    return row == nullptr ? nullptr : row->cardAt(index % columns);
}

std::size_t LazyCardGrid::builtCount() const
{
    // A row has no meta-object of its own for qobject_cast to tell it from another widget.
    std::size_t cards = 0;
    for (const QObject* child : m_rows->children()) {
        if (const auto* row = dynamic_cast<const Row*>(child)) {
            cards += row->cardCount();
        }
    }
    return cards;
}

bool LazyCardGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A list moved and resized at once has its new width when the move is told, before the resize.
    const bool geometry = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == m_rows && geometry) {
        const int columns
            = AdaptiveGridLayout::columnsFor(m_rows->width(), m_shape.minimumColumnWidth, m_shape.columnSpacing);
        if (columns != m_columns) {
            m_columns = columns;
            m_rows->setCount(rowCount());
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::size_t LazyCardGrid::rowCount() const
{
    const auto columns = static_cast<std::size_t>(m_columns);
    return (m_count + columns - 1) / columns;
}

void LazyCardGrid::showRow(Row& row, std::size_t rowIndex) const
{
    const auto columns = static_cast<std::size_t>(m_columns);
    const std::size_t first = rowIndex * columns;
    row.showItems(m_cards, first, std::min(columns, m_count - first));
}

} // namespace tarn::input
