#pragma once

// What the screen tests do as a user would: choose in a picker or a running-application menu,
// find a control by name (failing the test when it is missing), and look at a screen as the
// studio shows it.

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/RunningAppsMenuButton.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"

namespace tarn::input::testing {

template <typename Control> Control* control(const QWidget& screen, const char* name)
{
    auto* found = screen.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// A user's choice of an entry: the picker shows it and reports the activation.
inline void choose(QComboBox& picker, int index)
{
    picker.setCurrentIndex(index);
    emit picker.activated(index);
}

inline QStringList entries(const QComboBox& picker)
{
    QStringList texts;
    for (int index = 0; index < picker.count(); ++index) {
        texts << picker.itemText(index);
    }
    return texts;
}

inline void chooseMenuEntry(RunningAppsMenuButton& button, int index)
{
    button.refreshedMenu()->actions().at(index)->trigger();
}

// Lets a shown screen lay itself out and its lists build what came into view; each round of
// events lays out one level of the page's nested widgets.
inline void settleScreen()
{
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
    }
}

// Shows a screen as the studio does below its header, at the window's default size.
inline void showAsInTheStudio(QWidget& screen)
{
    screen.resize(1180, 707);
    screen.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
    settleScreen();
}

// A screen over its own view model (built from `sources`), built and shown as the studio shows
// it; `milliseconds` is how long that took.
template <typename Screen, typename Model> class OpenedScreen {
public:
    template <typename... Sources>
    explicit OpenedScreen(Sources&... sources)
        : model(sources...)
    {
        QElapsedTimer timer;
        timer.start();
        screen = std::make_unique<Screen>(model, ScreenFixture::accent());
        showAsInTheStudio(*screen);
        milliseconds = timer.elapsed();
    }

    Model model;
    std::unique_ptr<Screen> screen;
    qint64 milliseconds = 0;
};

} // namespace tarn::input::testing
