/*
 * Shows the race card as a table whose texts change only in render(). The constructor strips the
 * table of headers, scrolling, editing and selection and fills it with items; render() then
 * compares each new view with m_shown and writes the differences, while a delegate paints the
 * cells. The mouse handlers drop their events before the table can act on them.
 */
#include "race_card_grid.h"

#include "twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <array>

namespace zelvaro {

namespace {

// Seven rows make 105 px, the height that 1575 twips give at the scale where 3255 twips are 217
// px.
constexpr int kRowHeight = 15;
// Column 1 is set by the game; the rest share what is left of 217 px so the
// whole card shows without scrolling.
constexpr std::array<int, kGridColumns> kOwnWidths = {37, 40, 30, 36, 34, 40};
const QColor kFixedCells(192, 192, 192);

// Draws a cell plainly with a narrow margin, so a three-character surname
// fits the 40 px column, and marks the game's current cell with a thin
// dotted frame, as a grid without focus still shows where it stands.
class CardCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        // Only the heading row and column have a background of their own; the other cells fall
        // back to the palette's base.
        const QVariant back = index.data(Qt::BackgroundRole);
        painter->fillRect(option.rect, back.isValid() ? back.value<QBrush>() : option.palette.base());
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        const QRect text = option.rect.adjusted(RaceCardGrid::kTextMargin, 0, -RaceCardGrid::kTextMargin, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && view->currentIndex() == index) {
            painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
            // A one-pixel pen covers one pixel more than the rectangle's width and height, so
            // taking off two keeps the frame inside the cell, one pixel short of its right and
            // bottom edges.
            painter->drawRect(option.rect.adjusted(0, 0, -2, -2));
        }
        painter->restore();
    }
};

} // namespace

RaceCardGrid::RaceCardGrid(QWidget* parent) : QTableWidget(kGridRows, kGridColumns, parent)
{
    setObjectName(QStringLiteral("Grid1"));
    setGeometry(TwipRect(120, 6000, 3255, 1575));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, colours.color(QPalette::ButtonText));
    setPalette(colours);

    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's minimum could stretch the 15 px rows and the narrow columns.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    for (int column = 0; column < kGridColumns; ++column)
        setColumnWidth(column, kOwnWidths[column]);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // Otherwise moving the current cell could scroll the card to it.
    setAutoScroll(false);
    setItemDelegate(new CardCellDelegate(this));

    // Every cell needs its item before render() runs, which uses item() without a null test.
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled);
            if (row == 0 || column == 0)
                cell->setBackground(kFixedCells);
            setItem(row, column, cell);
        }
    }
    // Compared with itself, m_shown has no text to write; the call sets the current cell and
    // checks column 1's width against the starting -1.
    render(m_shown);
}

void RaceCardGrid::render(const GridView& grid)
{
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const std::string& text = grid.Cells[row][column];
            if (text != m_shown.Cells[row][column])
                item(row, column)->setText(QString::fromStdString(text));
        }
    }
    m_shown.Cells = grid.Cells;
    if (grid.Column1Width != m_shownColumn1Width) {
        // A width of zero or less means the column's own 40 px; a positive one is in twips.
        setColumnWidth(1, grid.Column1Width > 0 ? TwipsToPixels(grid.Column1Width) : kOwnWidths[1]);
        m_shownColumn1Width = grid.Column1Width;
    }
    if (currentRow() != grid.CurrentRow || currentColumn() != grid.CurrentColumn)
        setCurrentCell(grid.CurrentRow, grid.CurrentColumn, QItemSelectionModel::NoUpdate);
}

// A click would move the current cell, which only the game does.
void RaceCardGrid::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so the current cell stays put; the ignored press passes on to
    // the parent widget.
    event->ignore();
}

void RaceCardGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void RaceCardGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void RaceCardGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

} // namespace zelvaro
