#include "TarnInput/Screens/Widgets/LazyCardGrid.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Widgets/ScreenPage.h"

namespace tarn::input {
namespace {

constexpr int kColumnSpacing = 10;
constexpr int kRowSpacing = 8;
constexpr int kTallestCard = 70;

struct Item {
    std::string key;
    std::string text;
    int height = 40;
};

std::vector<Item> makeItems(std::size_t count)
{
    std::vector<Item> items;
    for (std::size_t index = 0; index < count; ++index) {
        const auto number = std::to_string(index);
        items.push_back({"k" + number, "item " + number, kTallestCard - int(index % 5) * 10});
    }
    return items;
}

// A page holding the grid, its cards labels at least 220 wide that show their item's text.
class GridPage {
public:
    explicit GridPage(std::vector<Item> initial, int width = 1000)
        : items(std::move(initial))
    {
        grid = new LazyCardGrid({[this](std::size_t index) -> QWidget* {
                                     auto* label = new QLabel;
                                     label->setObjectName("card");
                                     show(*label, index);
                                     return label;
                                 },
                                    [this](QWidget& card, std::size_t index) { show(card, index); },
                                    [this](std::size_t index) { return items.at(index).key; }},
            {.minimumColumnWidth = 220,
                .columnSpacing = kColumnSpacing,
                .rowSpacing = kRowSpacing,
                .estimatedRowHeight = 40});
        page.addSection(grid);
        grid->setCount(items.size());
        page.resize(width, 500);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        settle();
    }

    void changed()
    {
        grid->setCount(items.size());
        settle();
    }

    // Each round of events lays out one level of the page's nested widgets.
    static void settle()
    {
        for (int round = 0; round < 10; ++round) {
            QApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPoint placeOf(std::size_t index) const { return grid->builtCard(index)->mapTo(grid, QPoint(0, 0)); }
    int middleOf(std::size_t index) const { return placeOf(index).y() + grid->builtCard(index)->height() / 2; }

    // Every built card shows its own item, in reading order: the next card in the same row
    // stands further along it (cards are centred in their row, which is as tall as the tallest),
    // the card a row further down stands below it in the same column.
    void expectConsistent(const std::string& where) const
    {
        const auto columns = static_cast<std::size_t>(grid->columns());
        std::size_t built = 0;
        for (std::size_t index = 0; index < items.size(); ++index) {
            auto* card = static_cast<QLabel*>(grid->builtCard(index));
            if (card == nullptr) {
                continue;
            }
            ++built;
            EXPECT_EQ(card->text().toStdString(), items[index].text) << where << ", item " << index;
            EXPECT_TRUE(card->isVisibleTo(grid)) << where << ", item " << index;
            if (index % columns + 1 < columns && index + 1 < items.size() && grid->builtCard(index + 1) != nullptr) {
                EXPECT_NEAR(middleOf(index + 1), middleOf(index), 1) << where << ", item " << index;
                EXPECT_GT(placeOf(index + 1).x(), placeOf(index).x() + card->width()) << where << ", item " << index;
            }
            // A row is as tall as its tallest card.
            int tallest = 0;
            const std::size_t first = index - index % columns;
            for (std::size_t other = first; other < std::min(first + columns, items.size()); ++other) {
                tallest = std::max(tallest, items[other].height);
            }
            EXPECT_EQ(card->parentWidget()->height(), tallest) << where << ", item " << index;
            if (index + columns < items.size() && grid->builtCard(index + columns) != nullptr) {
                EXPECT_EQ(placeOf(index + columns).x(), placeOf(index).x()) << where << ", item " << index;
                EXPECT_GE(placeOf(index + columns).y(), placeOf(index).y() + card->height() + kRowSpacing)
                    << where << ", item " << index;
            }
        }
        // Rows not built are taken to be as tall as the measured ones: no taller than the tallest card.
        const auto rows = int((items.size() + columns - 1) / columns);
        EXPECT_LE(grid->height(), rows * (kTallestCard + kRowSpacing)) << where;
        EXPECT_EQ(built, grid->builtCount()) << where;
        EXPECT_EQ(std::size_t(grid->findChildren<QLabel*>("card").size()), built) << where;
        EXPECT_LE(built, 25 * columns) << where;
    }

    std::vector<Item> items;
    ScreenPage page;
    LazyCardGrid* grid = nullptr;

private:
    void show(QWidget& card, std::size_t index) const
    {
        auto& label = static_cast<QLabel&>(card);
        label.setText(QString::fromStdString(items.at(index).text));
        label.setFixedHeight(items.at(index).height);
    }
};

TEST(LazyCardGrid, ALongGridBuildsTheRowsInViewInAsManyColumnsAsFitWhereverItIsScrolledOrSized)
{
    GridPage page(makeItems(20000));
    EXPECT_EQ(page.grid->columns(), 4);
    EXPECT_GT(page.page.verticalScrollBar()->maximum(), 5000 * 30) << "the scroll bar spans the whole grid";
    page.expectConsistent("at the top");

    std::mt19937 random(17);
    for (int step = 0; step < 12; ++step) {
        const bool resizes = step % 3 == 2;
        if (resizes) {
            page.page.resize(std::uniform_int_distribution<int>(300, 1400)(random), 500);
        } else {
            auto* bar = page.page.verticalScrollBar();
            bar->setValue(std::uniform_int_distribution<int>(0, bar->maximum())(random));
        }
        page.settle();
        const int width = page.grid->width();
        EXPECT_EQ(page.grid->columns(), std::max(1, (width + kColumnSpacing) / (220 + kColumnSpacing))) << width;
        page.expectConsistent("step " + std::to_string(step));
    }
    // The rows measured on the way change the estimate of the others: the bar is dragged down
    // again until it stays at the end.
    auto* bar = page.page.verticalScrollBar();
    for (int drag = 0; drag < 3 && page.grid->builtCard(19999) == nullptr; ++drag) {
        bar->setValue(bar->maximum());
        page.settle();
    }
    EXPECT_NE(page.grid->builtCard(19999), nullptr) << "the end of the grid is reachable";
    page.expectConsistent("at the end");
}

// Each row is as tall as its tallest card, however tall its cards would be stacked in one column.
TEST(LazyCardGrid, AShortGridIsExactlyAsTallAsItsRows)
{
    GridPage page(makeItems(8));
    ASSERT_EQ(page.grid->columns(), 4);
    EXPECT_EQ(page.grid->height(), 70 + kRowSpacing + 70);
    EXPECT_EQ(page.grid->builtCount(), 8U);

    page.page.resize(400, 500);
    page.settle();
    ASSERT_EQ(page.grid->columns(), 1);
    EXPECT_EQ(page.grid->height(), 70 + 60 + 50 + 40 + 30 + 70 + 60 + 50 + 7 * kRowSpacing);
    page.expectConsistent("in one column");
}

// A card stays with its item while the item stays in its row; only a card moving in from another
// row is built, and a card whose item left is gone once control is back in the event loop.
TEST(LazyCardGrid, CardsFollowTheirItemsWithinTheirRow)
{
    GridPage page(makeItems(100));
    ASSERT_EQ(page.grid->columns(), 4);
    const QPointer<QWidget> fifth = page.grid->builtCard(5);
    const QPointer<QWidget> sixth = page.grid->builtCard(6);
    const QPointer<QWidget> fourth = page.grid->builtCard(4);

    page.items[5].text = "edited";
    page.changed();
    EXPECT_EQ(page.grid->builtCard(5), fifth.data());
    EXPECT_EQ(static_cast<QLabel*>(fifth.data())->text(), "edited");

    page.items.erase(page.items.begin() + 4);
    page.grid->setCount(page.items.size());
    EXPECT_FALSE(fourth.isNull()) << "the card of a removed item may still be the sender of the click";
    page.settle();
    EXPECT_TRUE(fourth.isNull());
    EXPECT_EQ(page.grid->builtCard(4), fifth.data());
    EXPECT_EQ(page.grid->builtCard(5), sixth.data());
    page.expectConsistent("after a removal");

    page.items.clear();
    page.changed();
    EXPECT_EQ(page.grid->builtCount(), 0U);
    EXPECT_EQ(page.grid->height(), 0);
}

} // namespace
} // namespace tarn::input
