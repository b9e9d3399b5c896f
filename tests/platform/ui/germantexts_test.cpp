// The program speaks German whatever the environment says (main.cpp of this
// folder runs the tests under LANG=C.UTF-8): Qt's file dialog lists sizes,
// dates and file types as a German Windows dialog does, and Qt's own texts of
// the MDI windows are German.

#include "tempprefix.h"

#include "platform/ui/drivefiledialog.h"
#include "platform/ui/filelisttexts.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

TEST(GermanTexts, TheFileDialogListsSizeDateAndTypeInGerman)
{
    ASSERT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
    testsupport::TempPrefix prefix;
    // A ZIP archive of 14000 bytes, as the export of all projects writes one.
    QByteArray archive("PK\x03\x04", 4);
    archive.append(QByteArray(14000 - archive.size(), '\0'));
    prefix.writeFile(QStringLiteral("C:\\EXPORT\\ALLE.PED"), archive);
    const QString host = prefix.host(QStringLiteral("C:\\EXPORT\\ALLE.PED"));
    {
        QFile file(host);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 30)), QFileDevice::FileModificationTime));
    }

    kv::DriveFileDialog dialog(nullptr, QStringLiteral("Projektinformationen importieren"), QStringLiteral("C:\\EXPORT"));
    auto *files = dialog.findChild<QFileSystemModel *>();
    auto *shown = qobject_cast<QAbstractProxyModel *>(dialog.proxyModel());
    ASSERT_TRUE(files && shown);
    const QModelIndex entry = shown->mapFromSource(files->index(host));
    auto column = [&](int number) { return entry.siblingAtColumn(number).data().toString(); };
    EXPECT_EQ(column(1), QStringLiteral("14 KB"));
    EXPECT_EQ(column(2), QStringLiteral("Zip-Archiv"));
    EXPECT_EQ(column(3), QStringLiteral("14.12.2026 09:30"));
    QStringList headers;
    for (int number = 0; number < 4; ++number)
        headers << shown->headerData(number, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Name", "Größe", "Typ", "Änderungsdatum"}));
}

TEST(GermanTexts, QtsOwnTextsOfAChildWindowAreGerman)
{
    QMdiArea area;
    QMdiSubWindow *child = area.addSubWindow(new QWidget);
    QStringList texts;
    for (const QAction *action : child->systemMenu()->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Schl&ießen"))) << qPrintable(texts.join(u'|'));
    EXPECT_FALSE(texts.contains(QStringLiteral("&Close")));
}

TEST(GermanTexts, SizesRoundUpToWholeKilobytesWithGermanGrouping)
{
    const struct
    {
        qint64 bytes;
        const char *text;
    } cases[] = {{0, "0 KB"}, {1, "1 KB"}, {1024, "1 KB"}, {1025, "2 KB"}, {5'000'000, "4.883 KB"}};
    for (const auto &c : cases)
        EXPECT_EQ(kv::FileListTexts::sizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

} // namespace
