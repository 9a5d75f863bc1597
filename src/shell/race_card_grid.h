#pragma once

#include "common/view.h"

#include <QTableWidget>

namespace zelvaro {

// Grid1: the race card, seven rows by six columns with a fixed heading row
// and column. Only the game moves its current cell; the player cannot.
class RaceCardGrid final : public QTableWidget {
    Q_OBJECT
public:
    explicit RaceCardGrid(QWidget* parent);

    // Space either side of a cell's text.
    static constexpr int kTextMargin = 2;

    // Writes only the cells that changed.
    void render(const GridView& grid);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    GridView m_shown;
    int m_shownColumn1Width = -1;
};

} // namespace zelvaro
