#include "TarnKit/UI/Buttons/TarnWheelFocusGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace tarn {
namespace {

// The scroll area whose page `widget` is, if any.
QAbstractScrollArea* pageOf(QWidget& widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget.parentWidget());
    return area != nullptr && area->viewport() == &widget ? area : nullptr;
}

// The widget of `window` at `place`; none outside the window.
const QWidget* widgetAt(const QWidget& window, QPointF place)
{
    const QPoint point = place.toPoint();
    if (!window.rect().contains(point)) {
        return nullptr;
    }
    const QWidget* child = window.childAt(point);
    return child != nullptr ? child : &window;
}

// Hands an event of the turn to the page itself, as if it had come over the page's background.
void scrollPage(QWidget& page, const QWidget& receiver, QWheelEvent& wheel)
{
    QWheelEvent onPage(receiver.mapTo(&page, wheel.position()), wheel.globalPosition(), wheel.pixelDelta(),
        wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
        wheel.pointingDevice());
    onPage.setTimestamp(wheel.timestamp());
    QCoreApplication::sendEvent(&page, &onPage);
    // Taken even when the page is at its end: handed on, it would climb to the parents of the
    // control under the pointer, a focused spin field among them.
    wheel.accept();
}

} // namespace

TarnWheelFocusGuard::TarnWheelFocusGuard(QObject* parent)
    : QObject(parent)
{
}

bool TarnWheelFocusGuard::guards(const QObject* object)
{
    if (qobject_cast<const QScrollBar*>(object) != nullptr) {
        return false;
    }
    return qobject_cast<const QComboBox*>(object) != nullptr || qobject_cast<const QAbstractSlider*>(object) != nullptr
        || qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

bool TarnWheelFocusGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish && guards(watched)) {
        // Qt gives the focus to a wheel-focus widget before the wheel reaches it; a click (or
        // Tab) is what should give it.
        auto* widget = static_cast<QWidget*>(watched);
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
            widget->setFocusPolicy(Qt::StrongFocus);
        }
    } else if (event->type() == QEvent::Wheel && watched->isWidgetType()) {
        return filterWheel(*static_cast<QWidget*>(watched), *static_cast<QWheelEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

// Runs for the widget under the pointer and again for each parent the event climbs to; the same
// event gives the same answers each time.
bool TarnWheelFocusGuard::filterWheel(QWidget& receiver, QWheelEvent& wheel)
{
    if (m_turn.page != nullptr && turnEnded(receiver, wheel)) {
        m_turn = {};
    }
    if (m_turn.page != nullptr) {
        m_turn.pointer = wheel.globalPosition();
        m_turn.timestamp = wheel.timestamp();
        QWidget* page = m_turn.page->viewport();
        if (&receiver != page && page->isAncestorOf(&receiver)) {
            scrollPage(*page, receiver, wheel);
            return true;
        }
    }
    if (guards(&receiver) && !receiver.hasFocus()) {
        // Filtered but not accepted: the application hands the wheel on to the parents, so the
        // page scrolls.
        wheel.ignore();
        return true;
    }
    if (QAbstractScrollArea* area = pageOf(receiver)) {
        // The wheel has come to a page: its turn stays with it. (Should the page be at its end,
        // the event climbs on to an outer page, which then holds the turn.)
        m_turn = {area, wheel.globalPosition(), wheel.timestamp()};
    }
    return false;
}

bool TarnWheelFocusGuard::turnEnded(const QWidget& receiver, const QWheelEvent& wheel) const
{
    if (!m_turn.page->isVisible() || receiver.window() != m_turn.page->window()) {
        return true;
    }
    // Unsigned: a time stamp that runs backwards (the X server's clock wraps after 49 days)
    // ends the turn rather than holding it.
    if (wheel.timestamp() - m_turn.timestamp >= static_cast<quint64>(kRest.count())) {
        return true;
    }
    return pointerMovedToAnotherWidget(receiver, wheel);
}

// Both places are looked up in the window as it is now, so content that scrolled under a still
// pointer is no motion, and a small move over the same widget keeps the turn. A place outside the
// window tells nothing, and ends the turn.
bool TarnWheelFocusGuard::pointerMovedToAnotherWidget(const QWidget& receiver, const QWheelEvent& wheel) const
{
    const QPointF moved = wheel.globalPosition() - m_turn.pointer;
    if (moved.isNull()) {
        return false;
    }
    const QWidget& window = *receiver.window();
    const QPointF now = receiver.mapTo(&window, wheel.position());
    const QWidget* under = widgetAt(window, now);
    return under == nullptr || under != widgetAt(window, now - moved);
}

} // namespace tarn
