#pragma once

// A long list of cards or rows inside a screen page that builds widgets only for the items in
// view of the page's scroll area or near it, so that a list of any length costs about what a
// screenful of it does, when the page opens and on every change.
//
// How to use it: hand it three functions and put it in a column of a ScreenPage (any QScrollArea
// does; without one, the window stands for the view):
//   - `make` builds the widget of the item at an index, showing that item (parentless; the list
//     takes it);
//   - `show` shows the item at an index in a widget that `make` built, after every change;
//   - `key` names what stays the same for an item while the list changes around it (its id).
// Call setCount with the number of items at the start and after every change of them. The widgets
// of the items in view are shown anew in place, and a widget follows its item's key when items come
// or go before it (as many places as the count changed by), so a save never rebuilds the card under
// the pointer nor takes the focus from one of its controls. The widget of an item that is gone is
// deleted once control is back in the event loop: the click that removed the item may come from it.
//
// The items are stacked top to bottom, `spacing` apart, each at the list's full width (so a mirrored
// window needs nothing of the list). Items it has built are measured at that width; the others are
// taken to be as tall as the measured ones are on average, which keeps the page's scroll bar about
// right. When an item above the view turns out taller or shorter than that, the page scrolls by the
// difference, so what is in view keeps its place on screen. Widgets of items scrolled far away are
// deleted, except one that holds the keyboard focus. The mouse wheel over an item scrolls the page
// as anywhere else: the list takes no wheel of its own. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace tarn::input {

class LazyCardList : public QWidget {
    Q_OBJECT

public:
    struct ItemFunctions {
        std::function<QWidget*(std::size_t index)> make;
        std::function<void(QWidget& widget, std::size_t index)> show;
        std::function<std::string(std::size_t index)> key;
    };

    // `estimatedHeight`: what an item is taken to be tall until one is measured.
    LazyCardList(ItemFunctions items, int spacing, int estimatedHeight, QWidget* parent = nullptr);
    ~LazyCardList() override;

    // The items changed (their number, order or content): `count` items from now on.
    void setCount(std::size_t count);
    std::size_t count() const { return m_count; }
    // The widget of the item at `index` while it is built; null otherwise.
    QWidget* builtWidget(std::size_t index) const;
    // How many item widgets exist now.
    std::size_t builtCount() const { return m_built.size(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Built {
        std::size_t index = 0;
        std::string key;
        QWidget* widget = nullptr;
    };
    // A widget in view whose place on screen is kept while heights above it change.
    struct Anchor {
        QWidget* widget = nullptr;
        std::int64_t top = 0;
    };

    void attachToScrollArea();
    QRect viewInList() const;
    int overscan() const;
    std::optional<Anchor> anchorInView();
    void keepInPlace(const std::optional<Anchor>& anchor);
    void refresh(const std::optional<Anchor>& anchor);
    bool buildMissingInView();
    void build(std::size_t index);
    void dropFarWidgets();
    void placeWidgets();
    void measure(Built& item);
    void remeasureAll();
    void setHeight(std::size_t index, int height);
    int heightOf(std::size_t index) const;
    std::int64_t topOf(std::size_t index);
    std::int64_t totalHeight();
    void updateTops();
    std::optional<std::size_t> newIndexOf(
        const Built& item, std::size_t reach, const std::vector<std::size_t>& taken) const;
    void discard(QWidget* widget) const;
    void updateSizeHint();

    ItemFunctions m_items;
    int m_spacing;
    int m_initialEstimate;
    std::size_t m_count = 0;
    // Measured heights by index, -1 where not measured; their sum and number.
    std::vector<int> m_heights;
    std::int64_t m_measuredSum = 0;
    std::size_t m_measuredCount = 0;
    // m_tops[i] is the top of item i; m_tops[count] is past the last item and its spacing.
    std::vector<std::int64_t> m_tops;
    bool m_topsStale = true;
    int m_measuredWidth = -1;
    // The widest minimum and preferred widths of the items measured so far.
    int m_widestMinimum = 0;
    int m_widestHint = 0;
    int m_shownHeight = 0;
    std::pair<int, int> m_shownWidths;
    // In index order.
    std::vector<Built> m_built;
    QPointer<QScrollArea> m_scrollArea;
    // A scroll value the page could not take yet because its range had not grown to it.
    std::optional<int> m_pendingScroll;
    bool m_refreshing = false;
};

} // namespace tarn::input
