/*
 * Renders a hand-made view of a race card into the grid widget and reads back its cell texts,
 * sizes, palette, painted pixels and current cell. The fixture fills a 7 by 6 table with headings
 * in row 0, one lane in each row below and a few cells that differ, so that a swapped row or
 * column can show. Most tests pass that view to render() before looking; the style test looks at
 * the grid as constructed.
 */
#include "qt_app.h"
#include "shell/race_card_grid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

class RaceCardGridTest : public ::testing::Test {
protected:
    RaceCardGridTest()
    {
        view.Column1Width = 600;
        const char* headings[] = {"", "選手名", "ﾗﾝｸ", "ｴﾝｼﾞﾝ", "ﾎﾞ-ﾄ", "ｵｯｽﾞ"};
        for (int column = 0; column < kGridColumns; ++column)
            view.Cells[0][column] = headings[column];
        for (int lane = 1; lane <= kLanes; ++lane) {
            view.Cells[lane] = {std::to_string(lane) + "号艇", "阿久津", "Ｓ", "×", "○", "36.5"};
        }
        view.Cells[5][5] = "2015";
        view.Cells[3][1] = "ピカ虫";
        view.Cells[4][2] = "Ｃ";
        view.Cells[2][3] = "△";
        view.CurrentRow = 6;
        view.CurrentColumn = 5;
    }

    // A QApplication must exist before any QWidget, so app is declared ahead of panel and grid.
    // Members are initialised in this order, before the constructor body fills view.
    QApplication& app = QtApp();
    QWidget panel;
    // panel is the parent and owns the grid, so the raw pointer is not deleted here.
    RaceCardGrid* grid = new RaceCardGrid(&panel);
    GridView view;
};

TEST_F(RaceCardGridTest, ShowsExactlyTheCellsOfTheView)
{
    grid->render(view);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column)
            EXPECT_EQ(grid->item(row, column)->text().toStdString(), view.Cells[row][column])
                << row << column;
    }
    // A second render of a changed view must replace the old text, not only fill an empty grid.
    view.Cells[2][1] = "青木";
    grid->render(view);
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("青木"));
}

TEST_F(RaceCardGridTest, WholeCardFitsWithoutScrollBars)
{
    grid->render(view);
    EXPECT_EQ(grid->geometry(), QRect(8, 400, 217, 105));
    EXPECT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(grid->columnCount(), 6);
    // The view's Column1Width of 600 becomes 40 pixels, at 15 units to the pixel.
    EXPECT_EQ(grid->columnWidth(1), 40);
    int width = 0;
    for (int column = 0; column < kGridColumns; ++column)
        width += grid->columnWidth(column);
    int height = 0;
    for (int row = 0; row < kGridRows; ++row)
        height += grid->rowHeight(row);
    // The frame takes room on both sides, so the cells may fill only what it leaves of 217 by 105.
    EXPECT_LE(width + 2 * grid->frameWidth(), 217);
    EXPECT_LE(height + 2 * grid->frameWidth(), 105);
    EXPECT_EQ(grid->rowHeight(0), 15);
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(grid->horizontalHeader()->isVisibleTo(grid));
    EXPECT_FALSE(grid->verticalHeader()->isVisibleTo(grid));
}

TEST_F(RaceCardGridTest, EveryCardTextFitsItsColumn)
{
    grid->render(view);
    const QFontMetrics metrics(grid->font());
    const int margin = 2 * RaceCardGrid::kTextMargin;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const QString text = grid->item(row, column)->text();
            EXPECT_LE(metrics.horizontalAdvance(text) + margin, grid->columnWidth(column))
                << text.toStdString() << " in column " << column;
        }
    }
    EXPECT_LE(metrics.height(), grid->rowHeight(1));
}

TEST_F(RaceCardGridTest, CellsUseTheSmallGothicDarkOnWhiteAndCannotBeEdited)
{
    // Nothing is rendered first, so item(1, 1) below must exist from construction; item() returns
    // null for a cell never set.
    EXPECT_EQ(grid->objectName(), QStringLiteral("Grid1"));
    EXPECT_EQ(grid->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), 9);
    EXPECT_FALSE(grid->font().bold());
    EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(grid->palette().color(QPalette::Text), grid->palette().color(QPalette::ButtonText));
    EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grid->item(1, 1)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable));
}

TEST_F(RaceCardGridTest, HeadingRowAndColumnAreGreyFixedCells)
{
    grid->render(view);
    panel.resize(240, 520);
    const QImage shot = grid->grab().toImage();
    const auto background = [&](int row, int column) {
        // A cell's top-left inside its grid lines, clear of its text.
        const QRect cell(grid->columnViewportPosition(column), grid->rowViewportPosition(row),
                         grid->columnWidth(column), grid->rowHeight(row));
        return shot.pixelColor(cell.right() - 2, cell.top() + 1);
    };
    // The current cell is (6, 5), so none of the three samples can take its colour from a
    // current-cell highlight.
    EXPECT_EQ(background(0, 3), QColor(192, 192, 192));
    EXPECT_EQ(background(4, 0), QColor(192, 192, 192));
    EXPECT_EQ(background(2, 2), QColor(Qt::white));
}

TEST_F(RaceCardGridTest, CurrentCellMovesOnlyWithTheGame)
{
    grid->render(view);
    EXPECT_EQ(grid->currentRow(), 6);
    EXPECT_EQ(grid->currentColumn(), 5);

    view.CurrentRow = 2;
    view.CurrentColumn = 1;
    grid->render(view);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);

    panel.show();
    // Cell (4, 3) is not the current one, so a click that took effect would show. Its rectangle is
    // in viewport coordinates, hence the click goes to the viewport.
    const QRect other = grid->visualItemRect(grid->item(4, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_TRUE(grid->selectedItems().isEmpty());
}

} // namespace
} // namespace zelvaro
