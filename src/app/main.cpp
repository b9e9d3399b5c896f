#include "platform/ui/guardedapplication.h"
#include "platform/winpath/prefix.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    kv::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvanel"));

    QString error;
    if (!kv::Prefix::ensure(&error)) {
        QMessageBox::critical(nullptr, QStringLiteral("Zonara Korvanel 5"), error);
        return 1;
    }

    QMainWindow shell;
    shell.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    shell.setCentralWidget(new QMdiArea(&shell));
    shell.resize(1024, 720);
    shell.show();
    return app.exec();
}
