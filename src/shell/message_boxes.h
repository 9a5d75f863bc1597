#pragma once

class QMessageBox;
class QWidget;

namespace zelvaro {

// The game's three message boxes, made but not shown. Each blocks every
// window of the game while it is open and deletes itself once closed.
QMessageBox* makeNoCoinsBox(QWidget* parent);
QMessageBox* makeQuitConfirmBox(QWidget* parent);
QMessageBox* makeGameOverBox(QWidget* parent);

} // namespace zelvaro
