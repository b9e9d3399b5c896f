/*
 * Helpers that drive the hatch page as a user would. They find the page's controls by object name
 * and read lists and radio buttons back as plain strings. Clicks, row selections and double-clicks
 * go through the widgets, so the page's own handlers run. The helpers keep no state of their own,
 * and writePatternFile goes through the fixture's prefix so a file exists before the window lists
 * it.
 */
#include "hatchfixture.h"

#include <QListWidget>
#include <QRadioButton>
#include <QTest>

void HatchPageTest::writePatternFile(const QString &folder, const QString &name, const QByteArray &bytes) const
{
    // Folder and name are joined with a backslash, the separator chooseFile expects at the end of
    // a file entry's folder value.
    prefix.writeFile(folder + u'\\' + name, bytes);
}

WDTAOBJVERWSCHRAFF *HatchPageTest::hatchPage(const WDTAOBJVERW &window)
{
    // The hatch page is page 5 of the window. qobject_cast gives null if that page is of another
    // type, and callers catch that with ASSERT_TRUE.
    return qobject_cast<WDTAOBJVERWSCHRAFF *>(window.page(5));
}

QStringList HatchPageTest::entries(const QWidget &page, const char *list)
{
    QStringList shown;
    const auto *box = control<QListWidget>(page, list);
    // If the list is missing, the result is empty. Otherwise each entry becomes its text and its
    // UserRole value joined by '|'.
    for (int row = 0; box && row < box->count(); ++row)
        shown.append(box->item(row)->text() + u'|' + box->item(row)->data(Qt::UserRole).toString());
    return shown;
}

void HatchPageTest::chooseFile(const QWidget &page, const QString &name, const QString &folder)
{
    auto *files = control<QListWidget>(page, "LSTFILES");
    for (int row = 0; files && row < files->count(); ++row) {
        const QListWidgetItem *item = files->item(row);
        // A file entry's UserRole holds its folder ending in a backslash, so one is appended
        // before comparing. With no folder given, the first entry of that name is chosen.
        if (item->text() == name && (folder.isEmpty() || item->data(Qt::UserRole).toString() == folder + u'\\')) {
            files->setCurrentRow(row);
            return;
        }
    }
    ADD_FAILURE() << "no file " << qPrintable(name);
}

void HatchPageTest::pickPattern(const QWidget &page, const QString &text)
{
    auto *patterns = control<QListWidget>(page, "LSTMUSTER");
    // Matching is by prefix, so "LANGER_NAME" finds the full long name, and the first match is
    // taken.
    const QList<QListWidgetItem *> found = patterns->findItems(text, Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    ASSERT_FALSE(found.isEmpty()) << qPrintable(text);
    patterns->scrollToItem(found.first());
    const QRect row = patterns->visualItemRect(found.first());
    // The single click makes the row current, then the double-click on the viewport, which
    // receives the item mouse events, fires the pick.
    QTest::mouseClick(patterns->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(patterns->viewport(), Qt::LeftButton, {}, row.center());
}

QString HatchPageTest::pressedStyle(const QWidget &page, const char *half)
{
    const QString suffix = QString::fromLatin1(half);
    const QList<QPair<QString, QString>> buttons{{QStringLiteral("RDBIGNORE"), QStringLiteral("ignorieren")},
                                                 {QStringLiteral("RDBAUSSEN"), QStringLiteral("äußerer")},
                                                 {QStringLiteral("RDBNORMAL"), QStringLiteral("normal")}};
    QString pressed = QStringLiteral("keiner");
    for (const auto &[name, caption] : buttons) {
        const auto *button = page.findChild<QRadioButton *>(name + suffix);
        if (button && button->isChecked())
            pressed = pressed == u"keiner" ? caption : pressed + u'+' + caption;
    }
    return pressed;
}

void HatchPageTest::chooseTarget(const QWidget &page, const char *button)
{
    click(control<QRadioButton>(page, button));
}
