#pragma once

#include "pictures.h"

#include <QWidget>

namespace zelvaro {

// Form3: the borderless start-up window. The game's own timer decides when it
// goes; the window only shows the title over the water.
class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const PictureSet& pictures, QWidget* parent = nullptr);

protected:
    // Only the start-up chain closes it, whatever a window manager sends.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace zelvaro
