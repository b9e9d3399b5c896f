// The anchor of the start benchmark: an empty QMainWindow, shown maximised,
// that writes the same line as the program on its first paint. With --text it
// shows one menu and a status text, the least a program with words on screen
// needs: the font system is then set up before the first paint.

#include "paintreport.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    startbench::FirstPaintWindow window;
    window.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    if (QApplication::arguments().contains(QStringLiteral("--text"))) {
        window.menuBar()->addMenu(QStringLiteral("&Datei"));
        window.statusBar()->showMessage(QStringLiteral("Bereit"));
    }
    window.showMaximized();
    return application.exec();
}
