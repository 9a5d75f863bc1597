/*
 * Builds the prompts through one helper, so modality, deletion and the bare look are the same for
 * each and only names, texts and buttons differ. The boxes come back hidden, and the caller
 * connects to their signals before showing them.
 */
#include "message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace zelvaro {

namespace {

// QMessageBox's static helpers would add an icon; these boxes have none.
QMessageBox* MakeBox(QWidget* parent, const QString& name, const QString& caption, const QString& text,
                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text, buttons, parent);
    box->setObjectName(name);
    box->setDefaultButton(byDefault);
    // The style would put pictures on the buttons too.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    // Set while the box is still hidden, because Qt applies a changed modality only at the next
    // show.
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

QMessageBox* makeNoCoinsBox(QWidget* parent)
{
    return MakeBox(parent, QStringLiteral("NoCoinsBox"), QStringLiteral("Zelvaro"),
                   QStringLiteral("コインがありません。"), QMessageBox::Ok, QMessageBox::Ok);
}

// Enter answers Yes, the default button; Escape answers No, the box's only button of that role.
QMessageBox* makeQuitConfirmBox(QWidget* parent)
{
    return MakeBox(parent, QStringLiteral("QuitConfirmBox"), QStringLiteral("終了確認"),
                   QStringLiteral("このゲ－ムを終了しますか？"), QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes);
}

QMessageBox* makeGameOverBox(QWidget* parent)
{
    return MakeBox(parent, QStringLiteral("GameOverBox"), QStringLiteral("Zelvaro"),
                   QStringLiteral("GAMEOVER"), QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace zelvaro
