#pragma once

#include "qt_app.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "support/scripted_draws.h"
#include "support/virtual_clock.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zelvaro::testing {

inline const PictureSet& TestPictures()
{
    static const PictureSet pictures = [] {
        QtApp();
        return LoadPictures();
    }();
    return pictures;
}

// The whole Qt shell in virtual time: the clock drives the game's timers and
// every tick renders, as the Qt timers do in the program.
class ShellFixture : public ::testing::Test {
protected:
    QApplication& app = QtApp();
    VirtualClock clock;
    ScriptedDraws draws;
    std::unique_ptr<Shell> shell = std::make_unique<Shell>(TestPictures(), clock, draws);

    const View& screen() const { return shell->game().Screen(); }
    MainWindow& main() const { return *shell->mainWindow(); }

    void StartToMainWindow()
    {
        shell->start();
        clock.Advance(1500);
    }

    bool RunToResult(std::int64_t limitMs = 60000)
    {
        return clock.AdvanceUntil([this] { return screen().Result.Visible; }, limitMs);
    }

    // Windows the shell let go are deleted once control returns to the event loop.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T = QWidget>
    static T* Child(const QWidget* window, const char* name)
    {
        return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    static void Click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace zelvaro::testing
