#pragma once

#include "pictures.h"

#include <QWidget>

class QLabel;

namespace zelvaro {

// Form4: a modeless window with the title and the seconds left for betting.
// It never hides or closes itself; the game answers its signals.
class AboutBox final : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(const PictureSet& pictures);

    void setCountdownLine(const QString& line);

signals:
    void okClicked();
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_countdown = nullptr;
};

} // namespace zelvaro
