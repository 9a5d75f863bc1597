#pragma once

#include "common/view.h"
#include "pictures.h"

#include <QDialog>

class QLabel;

namespace zelvaro {

// Form2: the race's outcome and its one way on, OK. It never closes itself:
// the title bar's close and Escape only ask, and the game decides.
class ResultDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ResultDialog(const PictureSet& pictures);

    void setCaptions(const ResultView& result);

signals:
    void okClicked();
    void closeRequested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_heading = nullptr;
    QLabel* m_winner = nullptr;
    QLabel* m_winLane = nullptr;
    QLabel* m_firstLane = nullptr;
    QLabel* m_secondLane = nullptr;
    QLabel* m_winOdds = nullptr;
    QLabel* m_exactaOdds = nullptr;
};

} // namespace zelvaro
