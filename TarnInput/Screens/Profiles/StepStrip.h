#pragma once

// A macro's steps as chips in reading order, wrapped onto further lines where the row is too
// narrow (TarnFlowLayout), so every chip and its remove button stay in reach however long the
// macro is; in a mirrored window the lines run from the right. The strip is as tall as its lines
// of chips at the width it is given. A chip is shown the moment it is appended: a child added to
// a widget on screen stays hidden until it is shown, and would take no room meanwhile.

#include <cstddef>
#include <functional>

#include <QWidget>

namespace tarn {
class TarnFlowLayout;
}

namespace tarn::input {

class StepStrip : public QWidget {
    Q_OBJECT

public:
    // The most chips a strip shows. The engine plays no macro of more steps, but a settings file
    // may hold a macro of any length, and a widget per step would hold the interface for as long
    // as it takes to build them all; a longer macro ends in "…" (its card says how many steps).
    static constexpr std::size_t kMostChips = 64;

    // Chips `spacing` apart on a line and between lines, `verticalPadding` above and below them.
    StepStrip(int spacing, int verticalPadding, QWidget* parent = nullptr);

    // Takes every chip out; they are deleted once control is back in the event loop, so the
    // click of a chip's own button may empty the strip.
    void clear();
    // Appends a chip and shows it, followed by `arrowAfter` when given (the arrow that leads on
    // to the next chip): the two wrap together, so a line may end with an arrow but never starts
    // with one. The strip takes ownership of both.
    void append(QWidget* chip, QWidget* arrowAfter = nullptr);
    // Shows `count` steps anew (clear, then append): a chip made by `makeChip` for each of the
    // first kMostChips, each but the last step's followed by an arrow made by `makeArrow`, and "…"
    // for the steps beyond.
    void showSteps(std::size_t count, const std::function<QWidget*(std::size_t index)>& makeChip,
        const std::function<QWidget*()>& makeArrow);

private:
    void appendMore();

    int m_spacing;
    TarnFlowLayout* m_flow;
};

} // namespace tarn::input
