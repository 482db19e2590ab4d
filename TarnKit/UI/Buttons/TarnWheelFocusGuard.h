#pragma once

// Keeps the mouse wheel from changing a value the user is only scrolling past. Pickers, sliders
// and spin fields take the wheel once a click has given them the focus; until then the wheel goes
// on to the page under them, which scrolls. Scroll bars are no such value: a scroll area hands its
// wheel to its own scroll bar, which must always take it. Install one guard on the application
// before its windows exist.
//
// A turn of the wheel that scrolls a page stays with that page, as browsers latch a scroll: every
// later event of the turn scrolls the same page, whatever the scrolling carries under the pointer
// (a focused picker, a nested list), even when the page has reached its end. The turn ends when
// the wheel rests, or when the user moves the pointer onto another widget; a focused picker under
// the pointer then takes the next notch. Both are read from the events themselves (their time
// stamps and the pointer's place on the screen), so an idle program keeps no timer:
//
//   notch    notch    notch    notch       (rest of 0.5 s or more)       notch
//   page     page     page     page    ..............................    picker
//            (a focused picker has come under the still pointer)        (a turn from rest)

#include <chrono>

#include <QObject>
#include <QPointF>
#include <QPointer>

class QAbstractScrollArea;
class QWheelEvent;
class QWidget;

namespace tarn {

class TarnWheelFocusGuard : public QObject {
    Q_OBJECT

public:
    // How long the wheel rests, in the events' own time, before its next event starts a turn.
    static constexpr std::chrono::milliseconds kRest {500};

    explicit TarnWheelFocusGuard(QObject* parent = nullptr);

    // Whether the guard stands for this widget: a picker, a slider or a spin field, never a
    // scroll bar.
    static bool guards(const QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page a turn of the wheel is scrolling, and where and when its last event came.
    struct Turn {
        QPointer<QAbstractScrollArea> page;
        QPointF pointer;
        quint64 timestamp = 0;
    };

    bool filterWheel(QWidget& receiver, QWheelEvent& wheel);
    bool turnEnded(const QWidget& receiver, const QWheelEvent& wheel) const;
    bool pointerMovedToAnotherWidget(const QWidget& receiver, const QWheelEvent& wheel) const;

    Turn m_turn;
};

} // namespace tarn
