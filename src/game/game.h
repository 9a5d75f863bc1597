#pragma once

#include "common/game_state.h"
#include "wagering/bets.h"

#include <memory>

namespace zelvaro {

// The one way into the rules. Every click, answer and timer tick of the game's
// windows enters here; what the windows must show is in Screen() afterwards.
// An entry point that its window could not take at that moment (a disabled
// button, a window under a modal one) changes nothing.
class Game {
public:
    Game(TimerFactory& timers, UniformSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The program starts: the splash window loads and its timer counts.
    void Start();

    const View& Screen() const { return m_state.Screen; }
    const GameState& State() const { return m_state; }
    // For tests that set a state up directly.
    GameState& MutableState() { return m_state; }

    // Form1
    void ClickBet(Bet bet); // Command2 to Command37
    void ClickAbout();      // Command39
    void ClickQuit();       // Command38
    void CloseMainWindow(); // title bar: asks as QUIT does
    void AnswerQuit(bool yes);
    void DismissNoCoins();

    // Form4
    void ClickAboutOk(); // Command1
    void CloseAbout();   // title bar: hides, as O  K does

    // Form2
    void ClickResultOk(); // Command1
    void CloseResult();   // title bar or Escape: as O   K
    void DismissGameOver();

    // Timer handlers, called by the timers' ticks.
    void OnSplashTimer();     // Form3 Timer1
    void OnSignalTimer();     // Form1 Timer1
    void OnCountdownTimer();  // Form1 Timer2
    void OnRaceTimer();       // Form1 Timer3
    void OnCommentaryTimer(); // Form1 Timer4

private:
    // Copies the boats' places and pictures into the view; only the race tick
    // and a race preparation move them.
    void PublishBoats();
    bool AnyPrompt() const;
    bool MainTakesInput() const;
    void End();

    GameState m_state;
    std::unique_ptr<GameTimer> m_splashTimer;
    std::unique_ptr<GameTimer> m_signalTimer;
    std::unique_ptr<GameTimer> m_countdownTimer;
    std::unique_ptr<GameTimer> m_raceTimer;
    std::unique_ptr<GameTimer> m_commentaryTimer;
};

} // namespace zelvaro
