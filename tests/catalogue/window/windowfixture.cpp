#include "windowfixture.h"

#include "catalogue/pages/pageregistry.h"
#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "frame/closewindow.h"
#include "frame/windowclasses.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

RecordingPage::RecordingPage(QWidget *owner)
    : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWSYMBOLE_FRM"))
    , symbol(new QLineEdit(this))
{
    symbol->setObjectName(QStringLiteral("SYMB"));
    units().place(symbol, QStringLiteral("SYMB"), 10, 10, 120, 12);
}

QVariant RecordingPage::NOTIFY(int code, const QVariant &description)
{
    codes.append(code);
    return catalogue::CataloguePage::NOTIFY(code, description);
}

void RecordingPage::CHKCONTROLS()
{
    const int kind = state() ? state()->NTOPO() : 99;
    symbol->setEnabled(kind == 1 || kind == 3);
}

ObjectWindowTest::ObjectWindowTest()
{
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    WDTAOBJVERW::registerWindowClass();
    catalogue::PageRegistry::instance().add(QStringLiteral("WDTAOBJVERWSYMBOLE"),
                                             [](QWidget *owner) { return new RecordingPage(owner); });
}

ObjectWindowTest::~ObjectWindowTest()
{
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSYMBOLE");
    frame::WindowClasses::instance().remove(u"WDTAOBJVERW");
    catalogue::setCatalogueServices(nullptr);
}

void ObjectWindowTest::addDesignation(const QString &key, int kind, const QString &mode)
{
    additions.append({key, kind, mode});
}

void ObjectWindowTest::run(const std::function<void(MYSHELLWINDOW &)> &body)
{
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        ASSERT_TRUE(shell);
        frame::closeWindow(shell->NPROJEKTLADEN());
        QApplication::setActiveWindow(shell);
        if (!additions.isEmpty()) {
            DBOBJVERW table;
            for (const Addition &addition : std::as_const(additions)) {
                table.append();
                table.setValue(catalogue::field::CODE_NR, addition.key);
                table.setValue(catalogue::field::FLAECHE, double(addition.kind));
                table.setValue(catalogue::field::MODE, addition.mode);
                table.save();
            }
        }
        body(*shell);
        shell->close();
    });
    app.START();
}

QList<WDTAOBJVERW *> ObjectWindowTest::objectWindows(const MYSHELLWINDOW &shell)
{
    QList<WDTAOBJVERW *> windows;
    for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList()) {
        if (auto *window = qobject_cast<WDTAOBJVERW *>(frame->widget()))
            windows.append(window);
    }
    return windows;
}

WDTAOBJVERW *ObjectWindowTest::openedWindow(const MYSHELLWINDOW &shell)
{
    const QList<WDTAOBJVERW *> windows = objectWindows(shell);
    EXPECT_FALSE(windows.isEmpty());
    return windows.isEmpty() ? nullptr : windows.last();
}

RecordingPage *ObjectWindowTest::symbolPage(const WDTAOBJVERW &window)
{
    return qobject_cast<RecordingPage *>(window.page(4));
}
