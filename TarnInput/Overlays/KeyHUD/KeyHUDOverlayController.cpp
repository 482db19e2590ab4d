/*
 * Shows the keys the user presses as tokens in one pill-shaped panel on the cursor's screen, and
 * hides it again after a delay. Each push adds a token, creates the panel on first use, sizes it
 * from the token count and its natural width (capped at the screen's available width), places and
 * shapes it, shows it and restarts the hide timer. hide empties the tokens and hides the panel,
 * which later pushes reuse. Click ripples go to a ripple overlay built on the same clock, screens
 * and window manager, kept above the panel.
 */
#include "TarnInput/Overlays/KeyHUD/KeyHUDOverlayController.h"

#include <limits>

#include "TarnInput/Overlays/KeyHUD/KeyHUDLayout.h"
#include "TarnInput/Overlays/KeyHUD/KeyHUDPillView.h"
#include "TarnInput/Overlays/OverlayScreens.h"
#include "TarnInput/Overlays/OverlayWindow.h"
#include "TarnInput/Overlays/OverlayWindowManager.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"

namespace tarn::input {

KeyHUDOverlayController::KeyHUDOverlayController(
    OverlayClock& clock, OverlayScreens& screens, OverlayWindowManager& windowManager)
    : m_clock(clock)
    , m_screens(screens)
    , m_windowManager(windowManager)
    , m_ripples(clock, screens, windowManager)
{
}

KeyHUDOverlayController::~KeyHUDOverlayController() = default;

void KeyHUDOverlayController::push(const KeyHUDToken& token, KeyHUDPosition position, double durationSeconds)
{
    m_tokens.append(token);
    if (!m_panel) {
        createPanel();
    }
    m_panel->setTokens({m_tokens.tokens().begin(), m_tokens.tokens().end()});
    const OverlayScreenLayout layout = m_screens.layout();
    const OverlayScreen* screen = layout.screenFor(layout.cursor);
    // With no screen under the cursor the width is unbounded, and positionPanel leaves the panel
    // where it was.
    const int availableWidth = screen != nullptr ? screen->availableGeometry.width() : std::numeric_limits<int>::max();
    const QSize size = KeyHUDLayout::size(m_tokens.tokens().size(), m_panel->naturalWidth(), availableWidth);
    m_panel->setFixedSize(size);
    positionPanel(size, position, screen);
    // The lambda is called only without a compositor, so the capsule region is not built on each
    // push when a compositor blends the panel.
    OverlayWindow::applyShape(*m_panel, m_windowManager.isCompositing(), [this] { return m_panel->capsuleRegion(); });
    OverlayWindow::present(*m_panel, m_windowManager);
    // Raised after the panel is presented, so ripples are drawn above it.
    m_ripples.raise();

    // Assigning the new timer destroys the previous one, which cancels its pending hide, so each
    // push extends the display from now.
    m_dismiss = m_clock.callAfter(KeyHUDLayout::hideDelay(durationSeconds), [this] { hide(); });
}

void KeyHUDOverlayController::showClickRipple(const ClickRippleEvent& event)
{
    m_ripples.show(event);
}

void KeyHUDOverlayController::createPanel()
{
    m_panel = std::make_unique<KeyHUDPillView>(accentColor(TarnProductPalette::deepAbyss));
    OverlayWindow::configure(*m_panel);
}

void KeyHUDOverlayController::positionPanel(QSize size, KeyHUDPosition anchor, const OverlayScreen* screen)
{
    if (screen == nullptr) {
        return;
    }
    m_panel->move(KeyHUDLayout::origin(size, anchor, screen->availableGeometry));
}

void KeyHUDOverlayController::hide()
{
    // hide runs inside this timer's own task; the clock allows a task to destroy its own timer.
    m_dismiss.reset();
    m_tokens.clear();
    m_panel->setTokens({});
    // The panel is only hidden, not freed; the next push refills and shows the same window.
    m_panel->hide();
}

} // namespace tarn::input
