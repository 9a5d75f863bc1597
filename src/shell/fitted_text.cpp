#include "fitted_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace zelvaro {

namespace {

constexpr int kNarrowest = QFont::UltraCondensed;

// The width the label draws its text in with this font: its contents less
// its margin and its indent. A label without an indent of its own but with a
// frame indents by half an "x" on the side it aligns to.
int TextRoom(const QLabel& label, const QFont& font)
{
    const int margin = label.margin();
    int indent = label.indent();
    if (indent < 0)
        indent =
            label.frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin : 0;
    int room = label.contentsRect().width() - 2 * margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            room -= indent;
        if (align & Qt::AlignRight)
            room -= indent;
    }
    return room;
}

bool Fits(const QLabel& label, const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text) <= TextRoom(label, font);
}

} // namespace

void ShowFitted(QLabel* label, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    // A style sheet's border becomes the frame only once the label is polished.
    label->ensurePolished();
    QFont font = label->font();
    font.setStretch(QFont::AnyStretch);
    const int wanted = QFontMetrics(font).horizontalAdvance(caption);
    const int room = std::max(0, TextRoom(*label, font));
    if (wanted > room) {
        int stretch = std::clamp(room * QFont::Unstretched / wanted, kNarrowest, QFont::Unstretched - 1);
        font.setStretch(stretch);
        // Glyph widths round per letter, so the first estimate may be a pixel over.
        while (stretch > kNarrowest && !Fits(*label, font, caption))
            font.setStretch(--stretch);
    }
    // Leaves a label that needs no narrowing on the font it inherits.
    if (font != label->font())
        label->setFont(font);
    label->setText(caption);
}

} // namespace zelvaro
