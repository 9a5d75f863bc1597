#pragma once

#include "common/game_state.h"
#include "course_view.h"
#include "pixmap_set.h"
#include "wagering/bets.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace zelvaro {

class RaceCardGrid;

// Form1: the course, the status line and the lower panel with the race card,
// the bet blocks and the coins. Every control stands where the layout puts
// it; nothing follows the window's size.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const PixmapSet& pixmaps);

    // Called after every event; touches only what changed since the last call.
    void render(const MainWindowView& main);

    CourseView* course() const { return m_course; }
    RaceCardGrid* grid() const { return m_grid; }
    QLabel* status() const { return m_status; }
    QLabel* coins() const { return m_coins; }
    QPushButton* betButton(int command) const { return m_betButtons[command - kFirstBetCommand]; }
    QPushButton* aboutButton() const { return m_about; }
    QPushButton* quitButton() const { return m_quit; }

    static constexpr int kFirstBetCommand = 2;

signals:
    void betClicked(int command); // Command2 to Command37
    void aboutClicked();
    void quitClicked();
    void closeRequested();
    // The window manager may have framed or moved the window.
    void placeChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createHolders(const PixmapSet& pixmaps);
    void createLowerPanel();

    PictureHolders m_holders;
    CourseView* m_course = nullptr;
    QLabel* m_status = nullptr;
    RaceCardGrid* m_grid = nullptr;
    PerLane<QLabel*> m_winTallies{};
    std::array<QLabel*, kExactaPairs> m_exactaTallies{};
    std::array<QLabel*, kExactaPairs> m_exactaOdds{};
    QLabel* m_coins = nullptr;
    std::array<QPushButton*, kBetButtons> m_betButtons{};
    QPushButton* m_about = nullptr;
    QPushButton* m_quit = nullptr;

    MainWindowView m_shown;
    bool m_rendered = false;
};

} // namespace zelvaro
