#include "TarnInput/Screens/Profiles/StepStrip.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace tarn::input {
namespace {

QLabel* chip(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName("chip");
    label->setMargin(6);
    return label;
}

// On screen the whole time, the strip is as tall as its chips after every change, however many
// chips come and go, and an emptied strip is as tall as its padding.
TEST(StepStrip, StaysAsTallAsItsChipsWhileOnScreen)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* strip = new StepStrip(6, 2);
    column->addWidget(new QLabel("above"));
    column->addWidget(strip);
    column->addStretch(1);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int chipHeight = chip("x")->sizeHint().height();
    for (int count : {1, 3, 5, 2, 0, 4}) {
        strip->clear();
        for (int index = 0; index < count; ++index) {
            strip->append(chip(QString::number(index)));
        }
        QApplication::processEvents();
        EXPECT_EQ(strip->height(), count == 0 ? 4 : chipHeight + 4) << count << " chips";
        const auto chips = strip->findChildren<QLabel*>("chip");
        ASSERT_EQ(chips.size(), count);
        for (const auto* shown : chips) {
            EXPECT_TRUE(shown->isVisible());
            EXPECT_EQ(shown->height(), chipHeight);
        }
    }
}

// Fifteen steps in a row narrower than they are: the chips wrap onto further lines, each whole
// inside the strip, in reading order from the leading edge, in both directions.
TEST(StepStrip, ALongMacroWrapsInReadingOrderInBothDirections)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        auto* column = new QVBoxLayout(&window);
        auto* strip = new StepStrip(6, 2);
        column->addWidget(strip);
        column->addStretch(1);
        for (int index = 0; index < 15; ++index) {
            strip->append(chip(QStringLiteral("Ctrl+Shift+%1").arg(index)), index < 14 ? chip("→") : nullptr);
        }
        window.resize(300, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        const auto chips = strip->findChildren<QLabel*>("chip");
        ASSERT_EQ(chips.size(), 29);
        int lines = 1;
        QRect previous;
        for (const auto* shown : chips) {
            if (!shown->text().startsWith("Ctrl")) {
                continue;
            }
            const QRect at(shown->mapTo(strip, QPoint(0, 0)), shown->size());
            EXPECT_TRUE(strip->rect().contains(at)) << shown->text().toStdString() << " is cut";
            if (!previous.isNull()) {
                const bool sameLine = at.top() == previous.top();
                lines += sameLine ? 0 : 1;
                if (sameLine) {
                    EXPECT_EQ(at.left() > previous.left(), direction == Qt::LeftToRight) << shown->text().toStdString();
                } else {
                    EXPECT_GT(at.top(), previous.bottom()) << shown->text().toStdString();
                }
            }
            previous = at;
        }
        EXPECT_GE(lines, 4);
        EXPECT_EQ(strip->height(), strip->heightForWidth(strip->width()));
    }
}

} // namespace
} // namespace tarn::input
