#pragma once

// A long grid of cards inside a screen page, in as many equal columns of at least
// `minimumColumnWidth` as its width allows (never fewer than one), row by row in the items' order,
// that builds cards only for the rows in view of the page or near it: a LazyCardList whose items
// are the grid's rows, dealt anew when the width fits another number of columns.
//
// It takes a LazyCardList's three functions, for one card each, and setCount after every change
// of the items. A row stays where it is while the items change and keeps its cards by their
// keys: a card whose item is still in the row is shown anew in place, a card for an item that
// moved in from another row is built, and the card of an item that left the row is deleted once
// control is back in the event loop (the click that removed the item may come from it).
// Main thread only.

#include <cstddef>

#include <QWidget>

#include "TarnInput/Screens/Widgets/LazyCardList.h"

namespace tarn::input {

class LazyCardGrid : public QWidget {
    Q_OBJECT

public:
    struct Shape {
        int minimumColumnWidth = 1;
        int columnSpacing = 0;
        int rowSpacing = 0;
        // What a row is taken to be tall until one is measured.
        int estimatedRowHeight = 1;
    };

    LazyCardGrid(LazyCardList::ItemFunctions cards, Shape shape, QWidget* parent = nullptr);

    // The items changed (their number, order or content): `count` items from now on.
    void setCount(std::size_t count);
    std::size_t count() const { return m_count; }
    int columns() const { return m_columns; }
    // The card of the item at `index` while it is built; null otherwise.
    QWidget* builtCard(std::size_t index) const;
    // How many cards exist now.
    std::size_t builtCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Row;

    std::size_t rowCount() const;
    void showRow(Row& row, std::size_t rowIndex) const;

    LazyCardList::ItemFunctions m_cards;
    Shape m_shape;
    std::size_t m_count = 0;
    int m_columns = 1;
    LazyCardList* m_rows;
};

} // namespace tarn::input
