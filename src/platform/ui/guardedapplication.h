#pragma once

#include <QApplication>

namespace kv {

// The program's application object. No exception crosses the Qt event loop: an
// error that a recovery block did not catch is traced (category "kv.ui"), an error
// beep sounds, and the loop goes on with the next event. The program speaks
// German whatever the environment says: the default locale is German, and Qt's
// own dialog texts (file chooser, standard buttons) are its German ones.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    // As QApplication; argc must outlive the application.
    GuardedApplication(int &argc, char **argv);

    // Delivers the event; stops any exception its handling throws.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void stopped(QObject *receiver, const QString &what);
};

} // namespace kv
