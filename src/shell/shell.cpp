/*
 * Keeps the windows in step with the game. A player's action arrives as a signal and goes through
 * act() into one call on the game; render() then reads the game's view and makes, updates, shows,
 * hides or discards windows until they match it. Timer ticks end in render() as well. Windows are
 * centred by their outer size, with the frame measured on the main window once it is on screen.
 */
#include "shell.h"

#include "about_box.h"
#include "common/centring.h"
#include "main_window.h"
#include "message_boxes.h"
#include "result_dialog.h"
#include "splash_window.h"
#include "twips.h"
#include "wagering/bets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace zelvaro {

namespace {

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QPoint ToPixels(const TwipPlace& place)
{
    return QPoint(static_cast<int>(std::lround(place.Left / kTwipsPerPixel)),
                  static_cast<int>(std::lround(place.Top / kTwipsPerPixel)));
}

TwipPlace CentredOnScreen(QSize outer)
{
    const QSize screen = ScreenSize();
    return CentredPlace(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel,
                        outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel);
}

// A window goes at once; the game may be inside one of its own signals.
template <typename T>
void Discard(QPointer<T>& window, QObject* receiver)
{
    if (!window)
        return;
    // Cut off first, so nothing the window emits while it goes can reach the game. deleteLater()
    // keeps the object alive until the signal being handled has returned, and clear() lets a
    // replacement be made in the same pass.
    QObject::disconnect(window, nullptr, receiver, nullptr);
    window->hide();
    window->deleteLater();
    window.clear();
}

bool SameCaptions(const ResultView& a, const ResultView& b)
{
    return a.Heading == b.Heading && a.Winner == b.Winner && a.WinLane == b.WinLane &&
           a.FirstLane == b.FirstLane && a.SecondLane == b.SecondLane && a.WinOdds == b.WinOdds &&
           a.ExactaOdds == b.ExactaOdds;
}

} // namespace

// The game gets the wrapping m_timers, not the caller's factory; that is what brings each tick to
// render().
Shell::Shell(const PictureSet& pictures, TimerFactory& timers, UniformSource& random)
    : m_pictures(pictures), m_pixmaps(pictures), m_timers(timers, [this] { render(); }),
      m_game(m_timers, random)
{
}

Shell::~Shell()
{
    // Message boxes go with their parent windows.
    delete m_splash;
    delete m_result;
    delete m_about;
    delete m_main;
}

void Shell::start()
{
    act([this] { m_game.Start(); });
}

void Shell::act(const std::function<void()>& entry)
{
    if (m_ended)
        return;
    entry();
    render();
}

void Shell::render()
{
    if (m_ended)
        return;
    // Showing or moving a window can lead back here. The inner call only leaves a note, and the
    // outer loop makes another pass with a fresh view, so no window is handled by two passes at
    // once.
    if (m_rendering) {
        m_renderAgain = true;
        return;
    }
    m_rendering = true;
    do {
        m_renderAgain = false;
        const View& view = m_game.Screen();
        if (view.Ended) {
            endProgram();
            break;
        }
        // The main window shows before the splash window goes.
        renderMain(view);
        renderSplash(view);
        renderResult(view);
        renderAbout(view);
        renderPrompts(view);
        learnFrame();
    } while (m_renderAgain);
    m_rendering = false;
}

void Shell::renderSplash(const View& view)
{
    if (view.Splash.Loaded && !m_splash) {
        m_splash = new SplashWindow(m_pictures);
        // No frame: its inner size is its outer size.
        m_splash->move(ToPixels(CentredOnScreen(m_splash->size())));
    }
    if (!view.Splash.Loaded) {
        Discard(m_splash, this);
        return;
    }
    if (view.Splash.Visible != m_splash->isVisible())
        m_splash->setVisible(view.Splash.Visible);
}

// The main window is made once and never taken down here; only endProgram() hides it.
void Shell::renderMain(const View& view)
{
    if (!view.Main.Loaded)
        return;
    if (!m_main) {
        m_main = new MainWindow(m_pixmaps);
        connect(m_main, &MainWindow::betClicked, this,
                [this](int command) { act([this, command] { m_game.ClickBet(BetOfCommand(command)); }); });
        connect(m_main, &MainWindow::aboutClicked, this, [this] { act([this] { m_game.ClickAbout(); }); });
        connect(m_main, &MainWindow::quitClicked, this, [this] { act([this] { m_game.ClickQuit(); }); });
        connect(m_main, &MainWindow::closeRequested, this,
                [this] { act([this] { m_game.CloseMainWindow(); }); });
        connect(m_main, &MainWindow::placeChanged, this, [this] { learnFrame(); });
        placeMain();
    }
    // Filled before it is shown, so it first appears with the view's contents.
    m_main->render(view.Main);
    if (view.Main.Visible && !m_main->isVisible())
        m_main->show();
}

void Shell::renderResult(const View& view)
{
    const ResultView& result = view.Result;
    // A changed Generation counts as a new dialog, even if no pass saw Loaded go false: with 1
    // kept and 2 in the view, the old dialog goes and another is made below, with its own place.
    if (!result.Loaded || (m_result && result.Generation != m_resultGeneration))
        Discard(m_result, this);
    if (!result.Loaded)
        return;
    if (!m_result) {
        m_result = new ResultDialog(m_pictures);
        m_resultGeneration = result.Generation;
        m_resultPlaced = false;
        connect(m_result, &ResultDialog::okClicked, this,
                [this] { act([this] { m_game.ClickResultOk(); }); });
        connect(m_result, &ResultDialog::closeRequested, this,
                [this] { act([this] { m_game.CloseResult(); }); });
        m_result->setCaptions(result);
        m_shownResult = result;
        placeCentred(m_result);
    }
    if (!SameCaptions(result, m_shownResult)) {
        m_result->setCaptions(result);
        m_shownResult = result;
    }
    if (result.Visible && !m_result->isVisible()) {
        // Placed again now the frame is likely known: it was loaded before any window had one.
        if (!m_resultPlaced)
            placeCentred(m_result);
        // Set at the first showing, so a dialog hidden and shown again stays where the player left
        // it.
        m_resultPlaced = true;
        m_result->setWindowModality(Qt::ApplicationModal);
        m_result->show();
        // A message box already waiting for its answer stays the one on top.
        for (QMessageBox* box : {m_noCoins.data(), m_quitConfirm.data()}) {
            if (box != nullptr) {
                box->hide();
                box->show();
            }
        }
    } else if (!result.Visible && m_result->isVisible()) {
        m_result->hide();
    }
}

void Shell::renderAbout(const View& view)
{
    const AboutView& about = view.About;
    if (!about.Loaded) {
        Discard(m_about, this);
        return;
    }
    if (!m_about) {
        m_about = new AboutBox(m_pictures);
        connect(m_about, &AboutBox::okClicked, this, [this] { act([this] { m_game.ClickAboutOk(); }); });
        connect(m_about, &AboutBox::closeRequested, this, [this] { act([this] { m_game.CloseAbout(); }); });
        m_about->setCountdownLine(QString::fromStdString(about.CountdownLine));
        m_shownCountdownLine = about.CountdownLine;
        placeCentred(m_about);
        m_aboutPlaced = false;
    }
    if (about.CountdownLine != m_shownCountdownLine) {
        m_about->setCountdownLine(QString::fromStdString(about.CountdownLine));
        m_shownCountdownLine = about.CountdownLine;
    }
    if (about.Visible && !m_about->isVisible()) {
        // Later showings keep wherever the player moved it.
        if (!m_aboutPlaced)
            placeCentred(m_about);
        m_aboutPlaced = true;
        m_about->show();
    } else if (!about.Visible && m_about->isVisible()) {
        m_about->hide();
    }
}

void Shell::renderPrompts(const View& view)
{
    const Prompts& prompt = view.Prompt;
    renderPrompt(prompt.NoCoins, m_noCoins, &makeNoCoinsBox, m_main,
                 [this](QMessageBox*) { act([this] { m_game.DismissNoCoins(); }); });
    renderPrompt(prompt.QuitConfirm, m_quitConfirm, &makeQuitConfirmBox, m_main, [this](QMessageBox* box) {
        // Escape and the title bar's close count as No. The answer is read before act(), whose
        // render may discard the box.
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        act([this, yes] { m_game.AnswerQuit(yes); });
    });
    // As a child of the result dialog, when there is one, the box stays above that modal window;
    // it also dies with its parent.
    QWidget* over = m_result ? static_cast<QWidget*>(m_result) : m_main;
    renderPrompt(prompt.GameOver, m_gameOver, &makeGameOverBox, over,
                 [this](QMessageBox*) { act([this] { m_game.DismissGameOver(); }); });
}

// Keeps at most one box for each prompt: an open box is left alone, and one no longer wanted is
// discarded. The box is opened with show() and not exec(), so no nested event loop holds up the
// caller.
void Shell::renderPrompt(bool wanted, QPointer<QMessageBox>& box, QMessageBox* (*make)(QWidget*),
                         QWidget* parent, const std::function<void(QMessageBox*)>& answer)
{
    if (!wanted) {
        Discard(box, this);
        return;
    }
    if (box)
        return;
    box = make(parent);
    QMessageBox* made = box;
    connect(made, &QMessageBox::finished, this, [made, answer] { answer(made); });
    made->show();
}

void Shell::endProgram()
{
    // Set first, so that nothing set off by hiding the windows can enter the game or start a
    // render.
    m_ended = true;
    Discard(m_noCoins, this);
    Discard(m_quitConfirm, this);
    Discard(m_gameOver, this);
    for (QWidget* window :
         {static_cast<QWidget*>(m_splash), static_cast<QWidget*>(m_result), static_cast<QWidget*>(m_about)}) {
        if (window)
            window->hide();
    }
    if (m_main)
        m_main->hide();
    // exit() only asks the event loop to return; the windows live on until the destructor deletes
    // them.
    QCoreApplication::exit(0);
}

void Shell::learnFrame()
{
    if (m_frameKnown || !m_main || !m_main->isVisible())
        return;
    const QWindow* handle = m_main->windowHandle();
    // Before the window is exposed, its frame geometry may not yet include the frame.
    if (!handle || !handle->isExposed())
        return;
    const QRect inner = m_main->geometry();
    const QRect outer = m_main->frameGeometry();
    // With the outer corner at (100, 0) and the inner one at (104, 30), the left margin is 4 and
    // the top one 30.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Without a window manager there is never a frame; keep looking in case one comes late.
    if (frame.isNull())
        return;
    m_frame = frame;
    // Set before placeMain(), whose move may come back here through placeChanged. Either corner is
    // compared below, as window managers differ in which one they put at the requested place.
    m_frameKnown = true;
    // The main window was placed before its frame was known; place it again unless the player moved it.
    if (outer.topLeft() == m_mainPlace || inner.topLeft() == m_mainPlace)
        placeMain();
}

QMargins Shell::frameFor(const QWidget* window) const
{
    return window == m_splash ? QMargins() : m_frame;
}

void Shell::placeCentred(QWidget* window)
{
    const QMargins frame = frameFor(window);
    // A 400 x 300 window with margins of 4, 30, 4 and 4 counts as 408 x 334; move() places the
    // frame's corner, so the outer size is the one to centre.
    const QSize outer = window->size().grownBy(frame);
    window->move(ToPixels(CentredOnScreen(outer)));
}

void Shell::placeMain()
{
    const QSize outer = m_main->size().grownBy(m_frame);
    // Centred across the screen but set at its top edge; kept so learnFrame() can tell whether the
    // window was moved.
    m_mainPlace = QPoint(ToPixels(CentredOnScreen(outer)).x(), 0);
    m_main->move(m_mainPlace);
}

} // namespace zelvaro
