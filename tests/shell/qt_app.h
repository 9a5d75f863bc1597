#pragma once

#include "shell/fonts.h"

#include <QApplication>
#include <QByteArray>

// One QApplication for the whole test binary, offscreen so no display is needed.
inline QApplication& QtApp()
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        zelvaro::InstallFontSubstitutes();
        auto* made = new QApplication(argc, argv);
        made->setQuitOnLastWindowClosed(false);
        return made;
    }();
    return *app;
}
