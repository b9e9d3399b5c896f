/*
 * Implements the helpers of ObjectPagesTest, which prepare records of the designation table before
 * the window opens, read back what the table file holds through a handle of their own, and open
 * the object-management window from the shell. The constructor registers the object pages. The
 * destructor removes the three page names again. Pages are found by position and cast with
 * qobject_cast, so a page of another class yields null.
 */
#include "pagesfixture.h"

#include "catalogue/objectpages/objectpages.h"
#include "catalogue/pages/pageregistry.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "frame/myshellwindow.h"
#include "settings/isenabled.h"

#include "xbase/fieldvalue.h"

#include <QCheckBox>
#include <QTest>

ObjectPagesTest::ObjectPagesTest()
{
    catalogue::registerObjectPages();
}

ObjectPagesTest::~ObjectPagesTest()
{
    // Takes the names that registerObjectPages put into the shared registry out again, so they do
    // not stay registered after this test.
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWART");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWINFO");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWLAYER");
}

void ObjectPagesTest::putFields(const QString &key, const Fields &fields)
{
    DBOBJVERW designations;
    // ASSERT_TRUE returns from this void helper when the key is missing, so then nothing is set or
    // saved; the key is printed with the failure.
    ASSERT_TRUE(catalogue::seekKey(designations, key)) << qPrintable(key);
    for (const auto &[name, value] : fields)
        designations.setValue(name, value);
    designations.save();
}

QVariant ObjectPagesTest::storedValue(const QString &key, QStringView field)
{
    DBOBJVERW designations;
    if (!catalogue::seekKey(designations, key))
        return {};
    const QVariant value = designations.value(field);
    // A string loses its trailing blanks, so a blank-padded "HA_FL" compares equal to "HA_FL".
    // Other types come back as they are, and a missing key gives an invalid QVariant.
    return value.typeId() == QMetaType::QString ? QVariant(xbase::withoutTrailingBlanks(value.toString())) : value;
}

WDTAOBJVERW *ObjectPagesTest::openOn(MYSHELLWINDOW &shell, const QString &key, const QString &tab)
{
    shell.EXTRASOBJEKTVERWALTUNG(key, tab);
    return openedWindow(shell);
}

WDTAOBJVERWART *ObjectPagesTest::typePage(const WDTAOBJVERW &window)
{
    return qobject_cast<WDTAOBJVERWART *>(window.page(1));
}

WDTAOBJVERWINFO *ObjectPagesTest::legendPage(const WDTAOBJVERW &window)
{
    return qobject_cast<WDTAOBJVERWINFO *>(window.page(11));
}

QStringList ObjectPagesTest::enabled(const QWidget &page, const QStringList &names)
{
    QStringList on;
    for (const QString &name : names) {
        const QWidget *control = page.findChild<QWidget *>(name);
        // EXPECT rather than ASSERT: a missing control is recorded as a failure and the loop goes
        // on with the next name.
        EXPECT_TRUE(control) << qPrintable(name);
        if (ISENABLED(control))
            on.append(name);
    }
    return on;
}

void ObjectPagesTest::click(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    const bool box = qobject_cast<QCheckBox *>(button);
    // A check box is hit 6 pixels from its left edge at half its height, which is (6, 10) for a
    // box 20 high. Other buttons are hit in the centre of their rect.
    QTest::mouseClick(button, Qt::LeftButton, {}, box ? QPoint(6, button->height() / 2) : button->rect().center());
}

xbase::Table &ObjectPagesTest::table(const WDTAOBJVERW &window)
{
    return *window.tableServer();
}
