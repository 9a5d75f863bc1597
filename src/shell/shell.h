#pragma once

#include "about_box.h"
#include "game/game.h"
#include "main_window.h"
#include "pictures.h"
#include "pixmap_set.h"
#include "rendering_timers.h"
#include "result_dialog.h"
#include "splash_window.h"

#include <QMargins>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>

namespace zelvaro {

// Binds the game to its four windows and its message boxes. Every click,
// close and answer goes to the game's entry point; after it, and after every
// timer tick, render() brings the windows in line with the game's View.
class Shell final : public QObject {
    Q_OBJECT
public:
    // timers and random outlive the shell.
    Shell(const PictureSet& pictures, TimerFactory& timers, UniformSource& random);
    ~Shell() override;

    void start();
    // Cheap when little changed: every window compares with what it shows.
    void render();

    const Game& game() const { return m_game; }
    // For tests that set a state up directly; render() afterwards.
    Game& game() { return m_game; }
    bool ended() const { return m_ended; }

    SplashWindow* splash() const { return m_splash; }
    MainWindow* mainWindow() const { return m_main; }
    ResultDialog* resultDialog() const { return m_result; }
    AboutBox* aboutBox() const { return m_about; }
    QMessageBox* noCoinsBox() const { return m_noCoins; }
    QMessageBox* quitBox() const { return m_quitConfirm; }
    QMessageBox* gameOverBox() const { return m_gameOver; }

private:
    void act(const std::function<void()>& entry);
    void renderSplash(const View& view);
    void renderMain(const View& view);
    void renderResult(const View& view);
    void renderAbout(const View& view);
    void renderPrompts(const View& view);
    void renderPrompt(bool wanted, QPointer<QMessageBox>& box, QMessageBox* (*make)(QWidget*),
                      QWidget* parent, const std::function<void(QMessageBox*)>& answer);
    void endProgram();

    void learnFrame();
    QMargins frameFor(const QWidget* window) const;
    void placeCentred(QWidget* window);
    void placeMain();

    PictureSet m_pictures;
    PixmapSet m_pixmaps;
    RenderingTimerFactory m_timers;
    Game m_game;

    QPointer<SplashWindow> m_splash;
    QPointer<MainWindow> m_main;
    QPointer<ResultDialog> m_result;
    QPointer<AboutBox> m_about;
    QPointer<QMessageBox> m_noCoins;
    QPointer<QMessageBox> m_quitConfirm;
    QPointer<QMessageBox> m_gameOver;

    std::uint64_t m_resultGeneration = 0;
    ResultView m_shownResult;
    std::string m_shownCountdownLine;
    bool m_aboutPlaced = false;
    bool m_resultPlaced = false;

    QMargins m_frame;
    bool m_frameKnown = false;
    QPoint m_mainPlace;

    bool m_rendering = false;
    bool m_renderAgain = false;
    bool m_ended = false;
};

} // namespace zelvaro
