#pragma once

#include "catalogue/objectpages/wdtaobjverwart.h"
#include "catalogue/objectpages/wdtaobjverwinfo.h"

#include "platform/cadcontrols/controlregistration.h"

#include "../window/windowfixture.h"

#include <QAbstractButton>
#include <QList>
#include <QPair>
#include <QVariant>

// The object-management window with its own pages registered (and the
// recording page at position 4), the CAD system's controls installed.
class ObjectPagesTest : public ObjectWindowTest
{
protected:
    using Fields = QList<QPair<QString, QVariant>>;

    ObjectPagesTest();
    ~ObjectPagesTest() override;

    // Writes fields of the record of a key in the current profile's table and
    // saves them; for the body of run(), before the window opens.
    static void putFields(const QString &key, const Fields &fields);

    // The record of a key as the table file holds it: a field's value, trailing blanks removed.
    static QVariant storedValue(const QString &key, QStringView field);

    // Opens the window as the drawing side does, on a key and a page symbol.
    static WDTAOBJVERW *openOn(MYSHELLWINDOW &shell, const QString &key, const QString &tab);

    // The two pages of a window.
    static WDTAOBJVERWART *typePage(const WDTAOBJVERW &window);
    static WDTAOBJVERWINFO *legendPage(const WDTAOBJVERW &window);

    // A control of a page by its name; fails the test when there is none.
    template<typename T>
    static T *control(const QWidget &page, const char *name)
    {
        T *found = page.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // Clicks a button as the user does: a check box on its box, where a click
    // always counts, other buttons in the middle.
    static void click(QAbstractButton *button);

    // The names among the given controls of a page that are enabled (their own flag).
    static QStringList enabled(const QWidget &page, const QStringList &names);

    // The record buffer of the window's server.
    static xbase::Table &table(const WDTAOBJVERW &window);

    cadcontrols::ControlRegistration controls;
};
