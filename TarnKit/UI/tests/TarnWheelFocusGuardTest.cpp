// The wheel over a picker, slider or spin field that has no focus leaves its value alone and goes
// on to the page, which scrolls; once a click has focused the control, the wheel changes it as
// usual. The page's own scroll bar always takes the wheel. A turn of the wheel that scrolls a page
// goes on scrolling it, whatever comes under the pointer, until the wheel rests or the user moves
// the pointer onto another widget.

#include "TarnKit/UI/Buttons/TarnWheelFocusGuard.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace tarn {
namespace {

using namespace std::chrono_literals;

// One notch down at `at` in the widget; true when the widget took it.
bool wheelDown(QWidget& widget, QPoint at)
{
    QWheelEvent wheel(QPointF(at), QPointF(widget.mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    return wheel.isAccepted();
}

bool wheelDown(QWidget& widget)
{
    return wheelDown(widget, widget.rect().center());
}

class TarnWheelFocusGuardTest : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&m_guard); }
    void TearDown() override { qApp->removeEventFilter(&m_guard); }

    TarnWheelFocusGuard m_guard;
};

// A page taller than its scroll area, with one control of each guarded kind on it.
struct ScrolledPage {
    ScrolledPage()
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        combo = new QComboBox;
        combo->addItems({"One", "Two", "Three"});
        slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        spin = new QSpinBox;
        spin->setValue(5);
        for (QWidget* control : controls()) {
            column->addWidget(control);
        }
        column->addSpacing(2000);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(300, 200);
        area.show();
    }

    std::array<QWidget*, 3> controls() const { return {combo, slider, spin}; }
    int scrolled() const { return area.verticalScrollBar()->value(); }

    QScrollArea area;
    QComboBox* combo;
    QSlider* slider;
    QSpinBox* spin;
};

TEST_F(TarnWheelFocusGuardTest, TheWheelScrollsThePageAndChangesOnlyAFocusedControl)
{
    ScrolledPage page;
    for (QWidget* control : page.controls()) {
        EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus) << "the wheel gives no focus";
        EXPECT_FALSE(wheelDown(*control)) << "left to the page";
        // What the application does next with a wheel no control took: the page under it.
        const int before = page.scrolled();
        wheelDown(*page.area.viewport(), control->mapTo(page.area.viewport(), control->rect().center()));
        EXPECT_GT(page.scrolled(), before) << "the page scrolls under " << control->metaObject()->className();
    }
    EXPECT_EQ(page.combo->currentIndex(), 0);
    EXPECT_EQ(page.slider->value(), 50);
    EXPECT_EQ(page.spin->value(), 5);

    page.area.activateWindow();
    QApplication::setActiveWindow(&page.area);
    page.combo->setFocus();
    ASSERT_TRUE(page.combo->hasFocus());
    EXPECT_TRUE(wheelDown(*page.combo));
    EXPECT_EQ(page.combo->currentIndex(), 1) << "a focused picker takes the wheel";
}

TEST_F(TarnWheelFocusGuardTest, ThePagesOwnScrollBarAlwaysTakesTheWheel)
{
    ScrolledPage page;
    QScrollBar* bar = page.area.verticalScrollBar();
    EXPECT_FALSE(TarnWheelFocusGuard::guards(bar));
    ASSERT_FALSE(bar->hasFocus());
    EXPECT_TRUE(wheelDown(*bar));
    const int afterBar = page.scrolled();
    EXPECT_GT(afterBar, 0);
    EXPECT_TRUE(wheelDown(*page.area.viewport()));
    EXPECT_GT(page.scrolled(), afterBar) << "the wheel over the page's background";
}

TEST_F(TarnWheelFocusGuardTest, OtherWidgetsAreLeftAlone)
{
    QLineEdit field;
    field.show();
    EXPECT_FALSE(TarnWheelFocusGuard::guards(&field));
    EXPECT_EQ(field.focusPolicy(), Qt::StrongFocus);
}

// Delivers wheel events as the application delivers those of the window system: to the widget
// under the pointer, then up through its parents until one takes it. The events carry their own
// time stamps, which is all the guard reads of time.
class WheelHand {
public:
    explicit WheelHand(QWidget& window)
        : m_window(window)
    {
    }

    void moveTo(QPoint inWindow) { m_pointer = inWindow; }
    QPoint pointer() const { return m_pointer; }

    QWidget* under() const
    {
        QWidget* child = m_window.childAt(m_pointer);
        return child != nullptr ? child : &m_window;
    }

    void turn(std::chrono::milliseconds after, QPoint angleDelta, QPoint pixelDelta = {},
        Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        m_time += static_cast<quint64>(after.count());
        QWidget* receiver = under();
        QPointF local = receiver->mapFrom(&m_window, QPointF(m_pointer));
        const QPointF global = m_window.mapToGlobal(QPointF(m_pointer));
        for (QWidget* widget = receiver; widget != nullptr; widget = widget->parentWidget()) {
            QWheelEvent wheel(local, global, pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier, phase, false);
            wheel.setTimestamp(m_time);
            if ((QApplication::sendEvent(widget, &wheel) && wheel.isAccepted()) || widget->isWindow()) {
                return;
            }
            local += QPointF(widget->pos());
        }
    }

    void notchDown(std::chrono::milliseconds after) { turn(after, QPoint(0, -120)); }

private:
    QWidget& m_window;
    QPoint m_pointer;
    quint64 m_time = 100000;
};

enum class Control { picker, slider, spinField, nestedList };

std::string nameOf(Control kind)
{
    switch (kind) {
    case Control::picker:
        return "picker";
    case Control::slider:
        return "slider";
    case Control::spinField:
        return "spin field";
    case Control::nestedList:
        break;
    }
    return "nested list";
}

// A window that is all page: a scroll area over content of a given size, which holds at most one
// control, placed by the test.
struct LoosePage {
    LoosePage(std::optional<Control> kind, QSize contentSize, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        window.setLayoutDirection(direction);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        layout->addWidget(area);
        auto* content = new QWidget;
        content->setFixedSize(contentSize);
        if (kind) {
            addControl(*kind, *content);
        }
        area->setWidget(content);
        window.resize(320, 240);
        window.show();
        QApplication::processEvents();
    }

    int notch() const { return QApplication::wheelScrollLines() * area->verticalScrollBar()->singleStep(); }
    QPoint scrolled() const { return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()}; }

    void scrollTo(QPoint position)
    {
        area->horizontalScrollBar()->setValue(position.x());
        area->verticalScrollBar()->setValue(position.y());
    }

    void focusControl()
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
    }

    QWidget window;
    QScrollArea* area = nullptr;
    QWidget* control = nullptr;
    std::function<int()> value;

private:
    void addControl(Control kind, QWidget& content)
    {
        switch (kind) {
        case Control::picker: {
            auto* combo = new QComboBox(&content);
            combo->addItems({"One", "Two", "Three", "Four", "Five"});
            value = [combo] { return combo->currentIndex(); };
            control = combo;
            return;
        }
        case Control::slider: {
            auto* slider = new QSlider(Qt::Horizontal, &content);
            slider->setRange(0, 100);
            slider->setValue(50);
            value = [slider] { return slider->value(); };
            control = slider;
            return;
        }
        case Control::spinField: {
            auto* spin = new QSpinBox(&content);
            spin->setValue(5);
            value = [spin] { return spin->value(); };
            control = spin;
            return;
        }
        case Control::nestedList:
            break;
        }
        auto* list = new QListWidget(&content);
        for (int row = 0; row < 60; ++row) {
            list->addItem(QStringLiteral("Row %1").arg(row));
        }
        value = [list] { return list->verticalScrollBar()->value(); };
        control = list;
    }
};

bool isUnder(const QWidget& control, const WheelHand& hand)
{
    return control.isAncestorOf(hand.under());
}

TEST_F(TarnWheelFocusGuardTest, FiveNotchesScrollThePagePastAFocusedControlAndLeaveItsValue)
{
    for (const Control kind : {Control::picker, Control::slider, Control::spinField, Control::nestedList}) {
        LoosePage page(kind, QSize(280, 2000));
        const int notch = page.notch();
        // The pointer rests over the page's background; the second notch brings the control under it.
        page.control->setGeometry(20, 70 + notch, 160, notch);
        if (kind != Control::nestedList) {
            page.focusControl();
        }
        const int before = page.value();
        WheelHand hand(page.window);
        hand.moveTo(QPoint(80, 60));
        bool passedUnder = false;
        for (int notches = 1; notches <= 5; ++notches) {
            passedUnder = passedUnder || isUnder(*page.control, hand);
            hand.notchDown(40ms);
            EXPECT_EQ(page.scrolled().y(), notches * notch) << nameOf(kind) << ", notch " << notches;
        }
        EXPECT_TRUE(passedUnder) << nameOf(kind);
        EXPECT_EQ(page.value(), before) << nameOf(kind);
    }
}

TEST_F(TarnWheelFocusGuardTest, ARestOrAMoveOntoAnotherWidgetEndsTheTurn)
{
    // Where the pointer is and how long after the last notch the next one comes; whether the page
    // or the focused picker takes it.
    struct Notch {
        std::chrono::milliseconds after;
        QPoint pointer;
        bool pageScrolls;
    };
    const QPoint overPicker(80, 60);
    const QPoint beside(250, 60);
    const std::vector<std::pair<std::string, std::vector<Notch>>> cases {
        {"a pause of 0.4 s keeps the turn, one of 0.6 s ends it",
            {{0ms, overPicker, true}, {400ms, overPicker, true}, {600ms, overPicker, false}}},
        {"the user's move onto the picker ends the turn",
            {{0ms, beside, true}, {40ms, beside, true}, {40ms, QPoint(80, 100), false}}},
        {"small moves within the picker keep the turn",
            {{0ms, overPicker, true}, {40ms, QPoint(82, 62), true}, {40ms, QPoint(84, 57), true}}},
    };
    for (const auto& [what, notches] : cases) {
        LoosePage page(Control::picker, QSize(280, 2000));
        const int notch = page.notch();
        // The first notch brings the picker under the pointer, which it stays under for two more.
        page.control->setGeometry(20, 50 + notch, 160, 3 * notch);
        page.focusControl();
        WheelHand hand(page.window);
        for (std::size_t i = 0; i < notches.size(); ++i) {
            const QPoint scrolled = page.scrolled();
            const int value = page.value();
            hand.moveTo(notches[i].pointer);
            ASSERT_EQ(isUnder(*page.control, hand), i > 0 && notches[i].pointer != beside) << what << ", notch " << i;
            hand.notchDown(notches[i].after);
            const bool pageScrolled = page.scrolled().y() == scrolled.y() + notch && page.value() == value;
            const bool pickerTurned = page.scrolled() == scrolled && page.value() == value + 1;
            EXPECT_TRUE(notches[i].pageScrolls ? pageScrolled : pickerTurned) << what << ", notch " << i;
        }
    }
}

// One turn of a wheel or a touchpad: notches, fractions of a notch from a high-resolution wheel,
// or pixel deltas within scroll phases; along one axis, one way, without a rest.
struct WheelStep {
    std::chrono::milliseconds after;
    QPoint angleDelta;
    QPoint pixelDelta;
    Qt::ScrollPhase phase;
};

std::vector<WheelStep> randomTurn(std::mt19937& random)
{
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const bool horizontal = pick(0, 1) == 1;
    const int way = pick(0, 1) == 1 ? 1 : -1;
    const bool touchpad = pick(0, 1) == 1;
    const bool fine = pick(0, 1) == 1;
    const auto along = [&](int amount) { return horizontal ? QPoint(way * amount, 0) : QPoint(0, way * amount); };
    const auto gap = [&] { return std::chrono::milliseconds(pick(5, 150)); };
    std::vector<WheelStep> steps;
    if (touchpad) {
        steps.push_back({1s, {}, {}, Qt::ScrollBegin});
        const int updates = pick(3, 12);
        const int momentum = pick(0, 6);
        for (int i = 0; i < updates + momentum; ++i) {
            const int pixels = pick(2, 40);
            steps.push_back(
                {gap(), along(pixels * 2), along(pixels), i < updates ? Qt::ScrollUpdate : Qt::ScrollMomentum});
        }
        steps.push_back({gap(), {}, {}, Qt::ScrollEnd});
        return steps;
    }
    const int count = pick(3, 12);
    for (int i = 0; i < count; ++i) {
        steps.push_back({i == 0 ? 1s : gap(), along(fine ? pick(8, 60) : 120), {}, Qt::NoScrollPhase});
    }
    return steps;
}

// Where a turn takes the page, event by event, and whether it carried the page's control (if it
// has one) under the pointer.
struct Scrolled {
    std::vector<QPoint> positions;
    bool passedUnder = false;
};

Scrolled scrollThrough(LoosePage& page, QPoint pointer, const std::vector<WheelStep>& steps)
{
    WheelHand hand(page.window);
    hand.moveTo(pointer);
    Scrolled scrolled;
    for (const auto& step : steps) {
        scrolled.passedUnder = scrolled.passedUnder || (page.control != nullptr && isUnder(*page.control, hand));
        hand.turn(step.after, step.angleDelta, step.pixelDelta, step.phase);
        scrolled.positions.push_back(page.scrolled());
    }
    return scrolled;
}

// How far the pointer is from a widget of the window, along both axes.
int distance(const QWidget& widget, QPoint pointer)
{
    const QRect place(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    const int across = std::max({place.left() - pointer.x(), 0, pointer.x() - place.right()});
    const int down = std::max({place.top() - pointer.y(), 0, pointer.y() - place.bottom()});
    return across + down;
}

// Random turns that start over a page's background, in both reading directions: the page, with a
// focused control on it, scrolls exactly as the same page without the control (and without the
// guard) does, and the control keeps its value, whatever passes under the pointer.
TEST_F(TarnWheelFocusGuardTest, AnyTurnScrollsThePageAsIfNoControlWereOnIt)
{
    std::mt19937 random(20261211);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QSize contentSize(700, 1000);
    const QRect controlPlace(300, 450, 160, 100);
    int passedUnder = 0;
    for (int turn = 0; turn < 60; ++turn) {
        const auto kind = std::array {Control::picker, Control::slider, Control::spinField}[pick(0, 2)];
        const auto direction = pick(0, 1) == 1 ? Qt::RightToLeft : Qt::LeftToRight;
        const auto steps = randomTurn(random);
        LoosePage page(kind, contentSize, direction);
        page.control->setGeometry(controlPlace);
        const int before = page.value();
        // Near the control, so that many turns carry it under the pointer, but not on it: a turn
        // that starts on a focused control is the control's.
        WheelHand hand(page.window);
        QPoint start;
        do {
            start = QPoint(pick(0, page.area->horizontalScrollBar()->maximum()),
                pick(0, page.area->verticalScrollBar()->maximum()));
            page.scrollTo(start);
            hand.moveTo(QPoint(pick(10, 250), pick(10, 180)));
        } while (isUnder(*page.control, hand) || distance(*page.control, hand.pointer()) > 80);
        const auto where = "turn " + std::to_string(turn) + " of a " + nameOf(kind)
            + (direction == Qt::RightToLeft ? ", right to left" : "");

        qApp->removeEventFilter(&m_guard);
        LoosePage bare(std::nullopt, contentSize, direction);
        bare.scrollTo(start);
        const auto expected = scrollThrough(bare, hand.pointer(), steps).positions;
        qApp->installEventFilter(&m_guard);

        // Focused now: showing the bare page took the focus to its window.
        page.focusControl();
        const auto scrolled = scrollThrough(page, hand.pointer(), steps);
        EXPECT_TRUE(page.control->hasFocus()) << where;
        passedUnder += scrolled.passedUnder ? 1 : 0;
        EXPECT_EQ(scrolled.positions, expected) << where;
        EXPECT_EQ(page.value(), before) << where;
    }
    EXPECT_GE(passedUnder, 5) << "turns that carried the control under the pointer";
}

} // namespace
} // namespace tarn
