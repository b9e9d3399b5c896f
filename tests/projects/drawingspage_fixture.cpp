/*
 * Gives the drawings-page tests their setup and helpers: two planning projects made in the
 * constructor, and entry points that start the program, open a project on a tab and pass the
 * shell, window and page to the body. Files are written into the prefix and then given the
 * modification time the test asks for. Drawing records are read, annotated or located straight
 * through dbZeichn by drawingKey. The UI is driven with QTest clicks and key presses, and list
 * contents, icons and enabled states are read back as strings for comparison.
 */
#include "drawingspage_fixture.h"

#include "projects/dbzeichn.h"
#include "projects/drawingkey.h"
#include "projects/filelist.h"
#include "projects/pm_tab.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"
#include "frame/resources/resourceclasses.h"
#include "settings/registrykeys.h"

#include "cadsim/dwgfile.h"
#include "platform/text/germandate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

DrawingsPageTest::DrawingsPageTest()
{
    addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
    addPlanningProject(QStringLiteral("Bebauungsplan Süd 2"), QStringLiteral("SUED2"));
}

void DrawingsPageTest::onDrawingsPage(const QString &project,
                                      const std::function<void(MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &)> &body)
{
    run([&](MYSHELLWINDOW &shell) {
        shell.resize(1400, 900);
        shell.DATEIPROJEKTBEARBEITEN(project, QStringLiteral("Zeichnungen"));
        // value(0) yields null when no project window opened, so the ASSERT fails instead of
        // dereferencing it.
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        TAB_ZEICHN *page = drawingsPage(*window);
        ASSERT_TRUE(page);
        // Confirms that opening with the tab name left that page current before the body runs.
        ASSERT_EQ(window->TABCONTROL()->currentWidget(), page);
        body(shell, *window, *page);
    });
}

TAB_ZEICHN *DrawingsPageTest::drawingsPage(const WDTAPM &window)
{
    const MYTABCONTROL *tabs = window.TABCONTROL();
    // ATABS and ANAMESYM are indexed alike: the position of the symbol picks the page. A missing
    // symbol gives indexOf −1, value(−1) returns null, and qobject_cast gives null for a page of
    // another type.
    return qobject_cast<TAB_ZEICHN *>(tabs->ATABS().value(tabs->ANAMESYM().indexOf(QStringLiteral("ZEICHNUNGEN"))));
}

void DrawingsPageTest::onFilePage(const QString &project, const QString &tab,
                                  const std::function<void(MYSHELLWINDOW &, WDTAPM &, PM_TAB &)> &body)
{
    run([&](MYSHELLWINDOW &shell) {
        shell.resize(1400, 900);
        shell.DATEIPROJEKTBEARBEITEN(project, tab);
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        PM_TAB *page = filePage(*window, tab);
        ASSERT_TRUE(page);
        ASSERT_EQ(window->TABCONTROL()->currentWidget(), page);
        body(shell, *window, *page);
    });
}

PM_TAB *DrawingsPageTest::filePage(const WDTAPM &window, const QString &tab)
{
    const MYTABCONTROL *tabs = window.TABCONTROL();
    return qobject_cast<PM_TAB *>(tabs->ATABS().value(tabs->ANAMESYM().indexOf(tab)));
}

void DrawingsPageTest::writeDrawing(const QString &path, const QDateTime &saved) const
{
    // The file name after the last backslash, e.g. "Plan.dwg" from
    // "C:\PROJEKTE\NORD\ZEICHNUNGEN\Plan.dwg", goes into the sketch.
    const QString name = path.mid(path.lastIndexOf(u'\\') + 1);
    prefix.writeFile(path, cadsim::DwgFile{cadsim::DwgFile::kMagic2000, cadsim::DwgFile::sketch(name)}.encode());
    // Writing sets the time to now, so the wanted time is applied afterwards.
    touch(path, saved);
}

void DrawingsPageTest::writeFile(const QString &path, const QDateTime &saved) const
{
    prefix.writeFile(path, "Datei");
    touch(path, saved);
}

void DrawingsPageTest::touch(const QString &path, const QDateTime &saved) const
{
    QFile file(prefix.host(path));
    // setFileTime works on an open file, hence the ReadWrite open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(saved, QFileDevice::FileModificationTime));
}

void DrawingsPageTest::rename(const QString &path, const QString &newName) const
{
    const QFileInfo file(prefix.host(path));
    // The new name stays in the file's own folder.
    ASSERT_TRUE(QFile::rename(file.filePath(), file.dir().filePath(newName)));
}

QStringList DrawingsPageTest::records()
{
    dbZeichn table;
    QStringList lines;
    for (table.goTop(); !table.isEof(); table.skip()) {
        // Each record is joined with '|', e.g. "1000|Plan.dwg|20260503|…|note", with the date
        // rendered as yyyymmdd by dateToDtos.
        lines.append(QStringList{QString::number(table.value(u"P_NR").toInt()), table.FieldGetTrim(u"Z_NAME"),
                                 kv::dateToDtos(table.value(u"D_BEARB").toDate()), table.FieldGetTrim(u"T_BEARB"),
                                 table.value(u"ZINFO").toString()}
                         .join(u'|'));
    }
    return lines;
}

void DrawingsPageTest::writeNote(double project, const QString &name, const QDate &date, const QString &note)
{
    dbZeichn table;
    // The key is built with the table's own name width, so it matches the index. A missing record
    // fails the test before FieldPut and Commit write the note.
    ASSERT_TRUE(table.orders().seek(projects::drawingKey(project, name, table.nameWidth(), date)));
    table.FieldPut(u"ZINFO", note);
    table.Commit();
}

qint64 DrawingsPageTest::recordNumber(double project, const QString &name, const QDate &date)
{
    dbZeichn table;
    return table.orders().seek(projects::drawingKey(project, name, table.nameWidth(), date)) ? table.recNo() : 0;
}

void DrawingsPageTest::clickFile(QWidget &page, const QString &name)
{
    auto *list = page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"));
    ASSERT_TRUE(list);
    QAbstractItemView *view = list->itemView();
    // Without a name, the click lands 4 px inside the viewport's bottom-right corner, a spot
    // outside the items unless the list fills the view.
    QPoint at(view->viewport()->width() - 4, view->viewport()->height() - 4);
    if (!name.isEmpty()) {
        QTreeWidgetItem *item = list->fileItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        at = list->itemRect(item).center();
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void DrawingsPageTest::clickDate(TAB_ZEICHN &page, int row)
{
    auto *list = page.findChild<MyListView *>(QStringLiteral("LVDATUM"));
    ASSERT_TRUE(list);
    ASSERT_LT(row, list->topLevelItemCount());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->itemRect(list->topLevelItem(row)).center());
}

void DrawingsPageTest::clickButton(QWidget &page, const char *name)
{
    auto *button = page.findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    // The click lands 6 px from the left at mid-height, on the button's own indicator rather than
    // far along its label.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void DrawingsPageTest::chooseMask(QWidget &page, const QString &mask)
{
    auto *combo = page.findChild<QComboBox *>(QStringLiteral("CB_TYP"));
    ASSERT_TRUE(combo);
    const int target = combo->findText(mask);
    ASSERT_GE(target, 0) << mask.toStdString();
    // One arrow key at a time, so the combo box changes through each index as it would under a
    // user. The loop ends because target was found above.
    while (combo->currentIndex() != target)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

void DrawingsPageTest::showAgain(WDTAPM &window, QWidget *page)
{
    MYTABCONTROL *tabs = window.TABCONTROL();
    const int index = tabs->indexOf(page ? page : drawingsPage(window));
    // Switching to tab 0 and back makes the page shown again. If the page is itself at index 0,
    // neither call changes the tab.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(index);
}

QStringList DrawingsPageTest::listedFiles(const QWidget &page)
{
    QStringList names;
    const auto *list = page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"));
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        names.append(projects::FileList::fileName(list->topLevelItem(i)));
    return names;
}

QStringList DrawingsPageTest::changeRows(const TAB_ZEICHN &page)
{
    // QIcon has no equality, so icons are compared as their 16-pixel images.
    const QImage info = ICOINFO().icon().pixmap(16).toImage();
    const QImage question = ICOQUESTION().icon().pixmap(16).toImage();
    QStringList rows;
    const auto *list = page.findChild<MyListView *>(QStringLiteral("LVDATUM"));
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        const QImage image = list->topLevelItem(i)->icon(0).pixmap(16).toImage();
        rows.append(list->topLevelItem(i)->text(0)
                    + (image == info ? QStringLiteral(" info") : image == question ? QStringLiteral(" frage") : QString()));
    }
    return rows;
}

bool DrawingsPageTest::enabled(const QWidget &page, const char *name)
{
    const auto *control = page.findChild<QWidget *>(QString::fromLatin1(name));
    EXPECT_TRUE(control) << name;
    // isEnabledTo(parent) ignores ancestors above the parent, so a page disabled as a whole still
    // reports the control's own flag.
    return control && control->isEnabledTo(control->parentWidget());
}

QString DrawingsPageTest::noteText(const TAB_ZEICHN &page)
{
    return page.findChild<QPlainTextEdit *>(QStringLiteral("ZINFO"))->toPlainText();
}

bool DrawingsPageTest::noteReadOnly(const TAB_ZEICHN &page)
{
    return page.findChild<QPlainTextEdit *>(QStringLiteral("ZINFO"))->isReadOnly();
}

qint64 DrawingsPageTest::currentRecord(const TAB_ZEICHN &page)
{
    const auto *table = qobject_cast<const xbase::Table *>(page.SERVER());
    // Returns 0 when the server is not an xbase::Table or stands at end of file.
    return table && !table->isEof() ? table->recNo() : 0;
}

QVariant DrawingsPageTest::setting(const char *key, const char *name) const
{
    // The key path is the product key, then "\Projektmanager\", then the key, e.g.
    // "…\Projektmanager\Zeichnungen".
    return userValue(frame::kProductKey + QStringLiteral("\\Projektmanager\\") + QString::fromLatin1(key),
                     QString::fromLatin1(name));
}
