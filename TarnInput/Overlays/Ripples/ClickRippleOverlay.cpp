/*
 * Shows a halo window at each press, centred on the press point converted from device to logical
 * pixels, moves it with one repeating timer until the motion ends, and hides it when its lifetime
 * is up. Every window made stays owned by m_windows; hidden ones wait in m_idle for the next
 * press, and live presses sit in m_ripples. Each ripple's timer tasks hold a reference to its
 * entry in m_ripples, so entries must stay in place while others are added and removed.
 */
#include "TarnInput/Overlays/Ripples/ClickRippleOverlay.h"

#include <cmath>

#include "TarnInput/Overlays/OverlayScreens.h"
#include "TarnInput/Overlays/OverlayWindow.h"
#include "TarnInput/Overlays/OverlayWindowManager.h"
#include "TarnInput/Overlays/Ripples/ClickRippleHaloView.h"
#include "TarnInput/Overlays/Ripples/RippleAnimation.h"

namespace tarn::input {

namespace {

// About sixty frames a second while the halo moves.
constexpr std::chrono::milliseconds kFrameInterval {16};

} // namespace

// One live press. Its two timers are owned here, so removing the entry from m_ripples also drops
// its timers and ends their calls.
struct ClickRippleOverlay::Ripple {
    ClickRippleHaloView* window = nullptr;
    MonotonicTime start;
    bool compositing = true;
    std::unique_ptr<OverlayClock::Timer> frames;
    std::unique_ptr<OverlayClock::Timer> removal;
};

ClickRippleOverlay::ClickRippleOverlay(
    OverlayClock& clock, OverlayScreens& screens, OverlayWindowManager& windowManager)
    : m_clock(clock)
    , m_screens(screens)
    , m_windowManager(windowManager)
{
}

ClickRippleOverlay::~ClickRippleOverlay() = default;

void ClickRippleOverlay::show(const ClickRippleEvent& event)
{
    const QPointF centre = m_screens.layout().logicalFromDevice(QPointF(event.screenPoint.x, event.screenPoint.y));
    const int half = RippleAnimation::kWindowSide / 2;

    // The entry is placed before its timers are made, so the tasks capture a reference to the
    // element that stays in the list.
    Ripple& ripple = m_ripples.emplace_back();
    ripple.window = &idleWindow();
    ripple.start = m_clock.now();
    ripple.compositing = m_windowManager.isCompositing();
    ripple.window->setIsRightClick(event.isRightClick);
    // Part of the window may lie off the screen at its edge; it is not pushed back in, so the
    // halo stays centred on the click.
    ripple.window->move(
        static_cast<int>(std::lround(centre.x())) - half, static_cast<int>(std::lround(centre.y())) - half);
    ripple.window->setFrame(RippleAnimation::frameAt(std::chrono::nanoseconds::zero()), ripple.compositing);
    // The shape is set again on each frame, as the ring it follows grows; without a compositor the
    // window is masked to the ring, and with one the tests see no mask.
    OverlayWindow::applyShape(*ripple.window, ripple.compositing, [&ripple] { return ripple.window->ringRegion(); });
    OverlayWindow::present(*ripple.window, m_windowManager);

    // Both timers start at the press: frames every 16 ms until the motion ends, and one removal at
    // kLifetime.
    ripple.frames = m_clock.callEvery(kFrameInterval, [this, &ripple] { advance(ripple); });
    ripple.removal = m_clock.callAfter(RippleAnimation::kLifetime, [this, &ripple] { remove(ripple); });
}

void ClickRippleOverlay::raise()
{
    for (Ripple& ripple : m_ripples) {
        ripple.window->raise();
    }
}

std::vector<const ClickRippleHaloView*> ClickRippleOverlay::ripples() const
{
    std::vector<const ClickRippleHaloView*> windows;
    for (const Ripple& ripple : m_ripples) {
        windows.push_back(ripple.window);
    }
    return windows;
}

// The last window hidden is reused first; a new one is made only when none is idle, so the count
// of windows made never exceeds the most halos shown at once.
ClickRippleHaloView& ClickRippleOverlay::idleWindow()
{
    if (m_idle.empty()) {
        auto& window = m_windows.emplace_back(std::make_unique<ClickRippleHaloView>(false));
        OverlayWindow::configure(*window);
        return *window;
    }
    ClickRippleHaloView* window = m_idle.back();
    m_idle.pop_back();
    return *window;
}

void ClickRippleOverlay::advance(Ripple& ripple)
{
    // The frame comes from the time since the press, not from a count of ticks, so a late tick
    // still shows the right point of the motion.
    const auto elapsed = m_clock.now() - ripple.start;
    ripple.window->setFrame(RippleAnimation::frameAt(elapsed), ripple.compositing);
    OverlayWindow::applyShape(*ripple.window, ripple.compositing, [&ripple] { return ripple.window->ringRegion(); });
    // The last frame is the end of the motion; after it the halo stays still until removed.
    if (elapsed >= RippleAnimation::kDuration) {
        // Dropping the repeating timer from inside its own call ends the frames; only the removal
        // stays pending.
        ripple.frames.reset();
    }
}

void ClickRippleOverlay::remove(const Ripple& ripple)
{
    // The entry is found by address and erased last; the reference `ripple` dangles after that
    // line, so nothing may follow it.
    ripple.window->hide();
    m_idle.push_back(ripple.window);
    m_ripples.remove_if([&ripple](const Ripple& candidate) { return &candidate == &ripple; });
}

} // namespace tarn::input
