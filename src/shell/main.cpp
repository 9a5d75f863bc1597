#include "fonts.h"
#include "pictures.h"
#include "qt_timers.h"
#include "shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    zelvaro::InstallFontSubstitutes();
    QApplication app(argc, argv);
    // Only the game ends the game: QUIT's Yes or the game-over message.
    app.setQuitOnLastWindowClosed(false);

    const zelvaro::PictureSet pictures = zelvaro::LoadPictures();
    zelvaro::QtTimerFactory timers;
    zelvaro::ClockSeededSource random;
    zelvaro::Shell shell(pictures, timers, random);
    shell.start();
    return app.exec();
}
