/*
 * Checks that the lazy list builds widgets only around the visible part of a scrolling page while
 * keeping its height and item positions exact. ListPage puts the list between a 150-pixel heading
 * and footer and gives it three callbacks: one builds a line-edit for an index, one refills an
 * existing widget, and one returns the item's key. Tests change the items and call setCount, or
 * scroll, resize or use the wheel, then settle events and call expectConsistent. Keys let the
 * tests check that a widget stays with its item across edits.
 */
#include "TarnInput/Screens/Widgets/LazyCardList.h"

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Widgets/ScreenPage.h"

namespace tarn::input {
namespace {

// Gap between consecutive items. It is given to the list, and the checks require adjacent built
// items to sit exactly this far apart.
constexpr int kSpacing = 10;

// key identifies an item across inserts, removals and edits; text and height are what its field
// must show.
struct Item {
    std::string key;
    std::string text;
    int height = 60;
};

// A page with a heading above the list and a footer below it, the list showing `items`, each as
// a focusable field as tall as its item says.
class ListPage {
public:
    // estimatedHeight is passed to the list for items not yet built. Tests pass values far from
    // the real 30 to 140 to make the list correct its guesses.
    explicit ListPage(std::vector<Item> initial, int estimatedHeight = 60, QSize size = {600, 400})
        : items(std::move(initial))
    {
        // The heading pushes the list 150 pixels down the page. At the top of the scroll, part of
        // the view therefore lies above the list, and viewInList has a negative top.
        auto* heading = new QLabel("heading");
        heading->setFixedHeight(150);
        page.addSection(heading);
        // The build and refill callbacks both go through show, so a fresh field and a reused one
        // end up alike for the same index.
        list = new LazyCardList(
            {[this](std::size_t index) -> QWidget* {
                 auto* field = new QLineEdit;
                 field->setObjectName("item");
                 show(*field, index);
                 return field;
             },
                [this](QWidget& widget, std::size_t index) { show(static_cast<QLineEdit&>(widget), index); },
                [this](std::size_t index) { return items.at(index).key; }},
            kSpacing, estimatedHeight);
        page.addSection(list);
        auto* footer = new QLabel("footer");
        footer->setFixedHeight(150);
        page.addSection(footer);
        list->setCount(items.size());
        page.resize(size);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        settle();
    }

    // The fixed height is what the list lays out. expectConsistent requires each built widget's
    // height to equal its item's height.
    void show(QLineEdit& field, std::size_t index) const
    {
        field.setText(QString::fromStdString(items.at(index).text));
        field.setFixedHeight(items.at(index).height);
    }

    // Edits are made to items directly, and setCount with the new size is the only signal the list
    // gets of them.
    void changed()
    {
        list->setCount(items.size());
        settle();
    }

    // Three rounds of events let the page and list lay out. Posted deferred deletes are then
    // carried out, so any widget scheduled for deletion is destroyed before expectConsistent
    // counts children.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QScrollBar& bar() { return *page.verticalScrollBar(); }
    // The viewport's rectangle in list coordinates. Its top is negative while the view starts
    // above the list.
    QRect viewInList() const { return {list->mapFrom(page.viewport(), QPoint(0, 0)), page.viewport()->size()}; }

    // What every moment must show: the items in view are built, in order, one below the other
    // `kSpacing` apart, each showing its own item; no more widgets than a few views' worth exist.
    void expectConsistent(const std::string& where)
    {
        const QRect view = viewInList();
        int previousBottom = -1;
        std::size_t previousIndex = 0;
        std::size_t inView = 0;
        for (std::size_t index = 0; index < items.size(); ++index) {
            auto* widget = static_cast<QLineEdit*>(list->builtWidget(index));
            if (widget == nullptr) {
                continue;
            }
            EXPECT_EQ(widget->text().toStdString(), items[index].text) << where << ", item " << index;
            EXPECT_EQ(widget->height(), items[index].height) << where << ", item " << index;
            EXPECT_EQ(widget->width(), list->width()) << where;
            EXPECT_TRUE(widget->isVisible()) << where;
            // Exact spacing is required only between neighbouring indexes. A lone widget kept far
            // from the rest, such as a focused one, only has to sit below the one before it.
            if (previousBottom >= 0 && previousIndex + 1 == index) {
                EXPECT_EQ(widget->y(), previousBottom + kSpacing) << where << ", item " << index;
            }
            EXPECT_GT(widget->y(), previousBottom) << where << ": items overlap at " << index;
            previousBottom = widget->geometry().bottom() + 1;
            previousIndex = index;
            inView += widget->geometry().intersects(view) ? 1 : 0;
        }
        // Every point of the list in view is covered by a built item or the spacing between two.
        for (int y = std::max(0, view.top()); y < std::min(list->height(), view.bottom()); y += 5) {
            auto* at = list->childAt(list->width() / 2, y);
            auto* below = list->childAt(list->width() / 2, y + kSpacing);
            EXPECT_TRUE(at != nullptr || below != nullptr) << where << ": nothing at y " << y;
        }
        // At most 40 widgets may exist wherever the page is. Every line-edit child must be one the
        // list reports as built, so none is left over.
        EXPECT_LE(list->builtCount(), 40U) << where;
        EXPECT_EQ(list->findChildren<QLineEdit*>("item").size(), static_cast<qsizetype>(list->builtCount())) << where;
        // Only when some of the list is in view must at least one built widget be in it.
        if (!items.empty() && view.intersects(list->rect())) {
            EXPECT_GT(inView, 0U) << where;
        }
    }

    std::vector<Item> items;
    ScreenPage page;
    LazyCardList* list = nullptr;
};

// Heights are random between 30 and 140, so they rarely match the estimate; keys k0, k1 and so on
// are unique.
std::vector<Item> makeItems(std::size_t count, std::mt19937& random)
{
    std::uniform_int_distribution<int> height(30, 140);
    std::vector<Item> items;
    for (std::size_t index = 0; index < count; ++index) {
        items.push_back({"k" + std::to_string(index), "item " + std::to_string(index), height(random)});
    }
    return items;
}

// 20000 items of at least 30 pixels each give a scroll range above 600000 from the start, though
// few are built. The last jump goes to the very end to show the final item can be reached.
TEST(LazyCardList, ALongListBuildsOnlyWhatIsNearTheViewWhereverThePageIsScrolled)
{
    std::mt19937 random(7);
    ListPage page(makeItems(20000, random));
    EXPECT_LE(page.list->builtCount(), 20U);
    EXPECT_GT(page.bar().maximum(), 20000 * 30) << "the scroll bar spans the whole list";
    page.expectConsistent("at the top");

    std::uniform_int_distribution<int> anywhere(0, page.bar().maximum());
    for (int jump = 0; jump < 30; ++jump) {
        page.bar().setValue(jump == 29 ? page.bar().maximum() : anywhere(random));
        page.settle();
        page.expectConsistent("after jump " + std::to_string(jump));
    }
    EXPECT_NE(page.list->builtWidget(19999), nullptr) << "the end of the list is reachable";
}

// Six items have five gaps between them. The list's height is their exact sum with no estimate
// left, and clearing the items shrinks it to zero.
TEST(LazyCardList, AShortListIsExactlyAsTallAsItsItems)
{
    std::mt19937 random(3);
    ListPage page(makeItems(6, random));
    int total = 0;
    for (const auto& item : page.items) {
        total += item.height;
    }
    EXPECT_EQ(page.list->height(), total + 5 * kSpacing);
    EXPECT_EQ(page.list->builtCount(), 6U);

    page.items.clear();
    page.changed();
    EXPECT_EQ(page.list->height(), 0);
    EXPECT_EQ(page.list->builtCount(), 0U);
}

// Random edits, scrolls and resizes: the view stays consistent, and a widget stays with its item
// through every change of the items, as long as the item is there.
TEST(LazyCardList, WidgetsFollowTheirItemsThroughRandomChanges)
{
    std::mt19937 random(11);
    // An estimate of 80 against real heights of 30 to 140 keeps the list correcting itself as it
    // builds.
    ListPage page(makeItems(300, random), 80);
    std::size_t nextKey = 300;
    for (int step = 0; step < 300; ++step) {
        // Widgets built before the change, by item key. A QPointer turns null for any widget that
        // gets deleted.
        std::map<std::string, QPointer<QWidget>> before;
        for (std::size_t index = 0; index < page.items.size(); ++index) {
            if (auto* widget = page.list->builtWidget(index)) {
                before[page.items[index].key] = widget;
            }
        }
        // Action 0 removes, 1 inserts a new key, 2 edits text and height, 3 jumps, 4 resizes and 5
        // scrolls by up to 300 either way. With no items, actions 0 and 2 fall through to the
        // relative scroll yet still count as edits.
        const int action = std::uniform_int_distribution<int>(0, 5)(random);
        // at can equal the size, which inserts at the end; removal and edit clamp it to the last
        // item.
        const auto at = std::uniform_int_distribution<std::size_t>(0, page.items.size())(random);
        const bool edits = action <= 2;
        if (action == 0 && !page.items.empty()) {
            page.items.erase(page.items.begin() + static_cast<std::ptrdiff_t>(std::min(at, page.items.size() - 1)));
        } else if (action == 1) {
            const auto key = "k" + std::to_string(nextKey++);
            page.items.insert(page.items.begin() + static_cast<std::ptrdiff_t>(at), {key, "new " + key, 50});
        } else if (action == 2 && !page.items.empty()) {
            auto& item = page.items[std::min(at, page.items.size() - 1)];
            item.text += "+";
            item.height = std::uniform_int_distribution<int>(30, 140)(random);
        } else if (action == 3) {
            page.bar().setValue(std::uniform_int_distribution<int>(0, page.bar().maximum())(random));
        } else if (action == 4) {
            page.page.resize(std::uniform_int_distribution<int>(300, 900)(random),
                std::uniform_int_distribution<int>(200, 900)(random));
        } else {
            page.bar().setValue(page.bar().value() + std::uniform_int_distribution<int>(-300, 300)(random));
        }
        if (edits) {
            page.changed();
        } else {
            page.settle();
        }
        const std::string where = "step " + std::to_string(step) + " (action " + std::to_string(action) + ")";
        page.expectConsistent(where);
        if (!edits) {
            continue;
        }
        // Any item still present that is built both before and after the change must keep the same
        // widget, however its index moved.
        for (std::size_t index = 0; index < page.items.size(); ++index) {
            const auto found = before.find(page.items[index].key);
            if (found != before.end() && page.list->builtWidget(index) != nullptr) {
                EXPECT_EQ(page.list->builtWidget(index), found->second.data())
                    << where << ": the widget of " << page.items[index].key << " was replaced";
            }
        }
    }
}

TEST(LazyCardList, TheWidgetHoldingTheFocusStaysWhenScrolledFarAway)
{
    std::mt19937 random(5);
    ListPage page(makeItems(2000, random));
    // The window must be active for setFocus to give the field focus.
    QApplication::setActiveWindow(&page.page);
    QPointer<QWidget> focused = page.list->builtWidget(1);
    ASSERT_FALSE(focused.isNull());
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());
    // Halfway through 2000 items is far outside the built range. The focused widget must still
    // survive at index 1, while index 2 is dropped.
    page.bar().setValue(page.bar().maximum() / 2);
    page.settle();
    ASSERT_FALSE(focused.isNull());
    EXPECT_TRUE(focused->hasFocus());
    EXPECT_EQ(page.list->builtWidget(1), focused.data());
    EXPECT_EQ(page.list->builtWidget(2), nullptr) << "its neighbours are gone";
    page.bar().setValue(0);
    page.settle();
    EXPECT_EQ(page.list->builtWidget(1), focused.data());
    page.expectConsistent("back at the top");
}

// Items come out taller or shorter than estimated as the wheel brings them in: what is in view
// moves by the wheel's step each time, never by the difference.
TEST(LazyCardList, TheWheelScrollsAcrossTheListByEvenStepsInBothDirections)
{
    std::mt19937 random(9);
    // An estimate of 20 against real heights of 30 to 140 makes every newly built item taller than
    // assumed. The list must absorb this without moving what is in view.
    ListPage page(makeItems(3000, random), 20);
    page.bar().setValue(page.bar().maximum() / 2);
    page.settle();
    for (const int direction : {120, -120}) {
        std::vector<int> moves;
        for (int notch = 0; notch < 25; ++notch) {
            const QRect view = page.viewInList();
            // Records, for each widget in view, its top in viewport coordinates before the notch.
            // under is the first of them, the widget the wheel is aimed at.
            std::vector<std::pair<QPointer<QWidget>, int>> shownAt;
            QWidget* under = nullptr;
            for (std::size_t index = 0; index < page.items.size(); ++index) {
                auto* widget = page.list->builtWidget(index);
                if (widget != nullptr && widget->geometry().intersects(view)) {
                    shownAt.emplace_back(widget, widget->mapTo(page.page.viewport(), QPoint(0, 0)).y());
                    under = under == nullptr ? widget : under;
                }
            }
            ASSERT_NE(under, nullptr);
            // The item and the list leave the wheel to the page, as every widget between them does.
            const QPointF point(under->width() / 2.0, under->height() / 2.0);
            QWheelEvent overItem(point, under->mapToGlobal(point), QPoint(), QPoint(0, direction), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(under, &overItem);
            ASSERT_FALSE(overItem.isAccepted());
            QWheelEvent overList(under->mapTo(page.list, point), under->mapToGlobal(point), QPoint(),
                QPoint(0, direction), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(page.list, &overList);
            ASSERT_FALSE(overList.isAccepted());
            const QPointF inViewport = under->mapTo(page.page.viewport(), point);
            QWheelEvent overPage(inViewport, under->mapToGlobal(point), QPoint(), QPoint(0, direction), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            // Only the viewport scrolls the page. After settling, every recorded widget still
            // shown must have moved by one shared amount.
            QApplication::sendEvent(page.page.viewport(), &overPage);
            page.settle();
            std::set<int> moved;
            for (const auto& [widget, y] : shownAt) {
                // Widgets that were deleted, taken out of the list or hidden since the notch are
                // skipped.
                if (widget && page.list->isAncestorOf(widget) && widget->isVisible()) {
                    moved.insert(widget->mapTo(page.page.viewport(), QPoint(0, 0)).y() - y);
                }
            }
            ASSERT_EQ(moved.size(), 1U) << "notch " << notch << ": the items in view moved apart";
            moves.push_back(*moved.begin());
        }
        // All 25 notches in one direction move the content by the same step, and a positive delta
        // of 120 moves it down.
        EXPECT_EQ(std::set<int>(moves.begin(), moves.end()).size(), 1U) << "direction " << direction;
        EXPECT_EQ(moves.front() > 0, direction > 0);
        page.expectConsistent("after the wheel");
    }
}

// Mirroring the page must not offset or narrow the widgets. expectConsistent still requires the
// full list width, and the first widget must sit at x 0.
TEST(LazyCardList, RightToLeftItemsSpanTheListAsInTheOtherDirection)
{
    std::mt19937 random(1);
    auto items = makeItems(50, random);
    ListPage page(items);
    page.page.setLayoutDirection(Qt::RightToLeft);
    page.settle();
    page.expectConsistent("mirrored");
    EXPECT_EQ(page.list->builtWidget(0)->x(), 0);
}

} // namespace
} // namespace tarn::input
