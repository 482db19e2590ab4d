/*
 * Fills a wrapping flow layout with step chips. showSteps first clears the strip, then appends up
 * to kMostChips chips. Each chip is put in one wrapper widget with the arrow that follows it, so
 * the two wrap together, and the strip ends with a muted "…" label when steps were left out. Each
 * append shows its item and asks for new geometry, so the strip's height follows its lines.
 */
#include "TarnInput/Screens/Profiles/StepStrip.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>

#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnKit/UI/Glass/TarnFlowLayout.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"

namespace tarn::input {

StepStrip::StepStrip(int spacing, int verticalPadding, QWidget* parent)
    : QWidget(parent)
    , m_spacing(spacing)
    , m_flow(new TarnFlowLayout(spacing, spacing, this))
{
    m_flow->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StepStrip::clear()
{
    discardWidgets(m_flow);
    updateGeometry();
}

void StepStrip::append(QWidget* chip, QWidget* arrowAfter)
{
    QWidget* item = chip;
    if (arrowAfter != nullptr) {
        item = new QWidget;
        auto* row = makeRow(m_spacing);
        row->addWidget(chip);
        row->addWidget(arrowAfter);
        item->setLayout(row);
    }
    m_flow->addWidget(item);
    item->show();
    updateGeometry();
}

void StepStrip::showSteps(std::size_t count, const std::function<QWidget*(std::size_t index)>& makeChip,
    const std::function<QWidget*()>& makeArrow)
{
    clear();
    const std::size_t shown = std::min(count, kMostChips);
    for (std::size_t index = 0; index < shown; ++index) {
        QWidget* chip = makeChip(index);
        // The arrow depends on the full count, not on the number shown: with 70 steps, 64 chips
        // are built, and the 64th still gets an arrow (64 < 70) leading on to the "…".
        append(chip, index + 1 < count ? makeArrow() : nullptr);
    }
    if (shown < count) {
        appendMore();
    }
}

void StepStrip::appendMore()
{
    auto* more = makeTextLabel(TarnTextStyle::subheadline, QFont::Bold, TarnGlassTokens::textMuted(), false);
    more->setObjectName("moreSteps");
    more->setText(QStringLiteral("…"));
    append(more);
}

} // namespace tarn::input
