#pragma once

#include "../../frame/start/startfixture.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class MYSHELLWINDOW;

// A started program with the windows above the frame known by class name, as
// main() makes them known, and helpers to drive windows and read the register.
class RegisterWindowsTest : public StartTest
{
protected:
    RegisterWindowsTest();

    // One record of the project table as the file holds it.
    struct Record
    {
        qint64 recNo = 0;
        bool deleted = false;
        QVariantMap values; // by field name
    };

    // Starts the program and runs the body in its message loop, then closes
    // the shell. The explorer that the start opens is closed first unless kept.
    void run(const std::function<void(MYSHELLWINDOW &)> &body, bool keepExplorer = false);

    // The number addRecord gives its projects.
    static constexpr int kOlderNumber = 7;

    // Appends a project with a description and its drawings folder on disk; its record number.
    qint64 addRecord(const QString &name, const QString &info = {}) const;

    // Every record of the project table, deleted ones included, in record order.
    static QList<Record> records();

    // Whether a Windows-form folder exists.
    static bool folderExists(const QString &folder);

    // The visible top-level window of that class; null when none is shown.
    template<typename T>
    static T *shown()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    // Clicks a button of a window by its name; the button must be shown and enabled.
    static void click(QWidget *window, const QString &button);
};
