#include "dialogfixture.h"

#include "acad/childwindows.h"
#include "acad/wdlgdwgchoice.h"

#include "gui/mylistview.h"
#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgpreviewformat.h"
#include "platform/cadcontrols/dwgpreviewwriter.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using cadcontrols::DwgThumbnailWidget;

namespace {

const QString kFolderA = QStringLiteral("C:\\ZONARA\\SUPPORT\\A");
const QString kFolderB = QStringLiteral("C:\\ZONARA\\SUPPORT\\B\\");
const QString kMissingFolder = QStringLiteral("C:\\ZONARA\\FEHLT");

// The colour a drawing's preview is filled with, from its name.
QColor colourOf(const QString &name)
{
    return QColor::fromHsv(int(qHash(name.toUpper()) % 360), 200, 220);
}

} // namespace

class BlockDialogTest : public AcadDialogTest
{
protected:
    // A drawing whose preview is filled with the colour of its name.
    void writeDrawing(const QString &folder, const QString &name) const
    {
        QImage preview(16, 12, QImage::Format_RGB32);
        preview.fill(colourOf(name));
        prefix.writeFile(folder + u'\\' + name,
                         cadcontrols::encodeDwgFile("AC1015", {{cadcontrols::dwgformat::Bmp, cadcontrols::dibOf(preview)}}));
    }

    // Files "D01.dwg" to "Dnn.dwg" in folder A.
    void writeNumbered(int count) const
    {
        for (int i = 1; i <= count; ++i)
            writeDrawing(kFolderA, QStringLiteral("D%1.dwg").arg(i, 2, 10, QLatin1Char('0')));
    }

    static DwgThumbnailWidget *slot(const WDLGDWGCHOICE &dialog, int number)
    {
        auto *site = dialog.findChild<cadcontrols::ControlSite *>(QStringLiteral("OCXDWG%1").arg(number));
        EXPECT_TRUE(site);
        return site ? site->control<DwgThumbnailWidget>() : nullptr;
    }

    // The file name each slot shows, without folder; "-" for an empty slot.
    static QStringList page(const WDLGDWGCHOICE &dialog)
    {
        QStringList names;
        for (int number = 1; number <= 9; ++number) {
            const QString file = slot(dialog, number)->DwgFileName();
            names.append(file.isEmpty() ? QStringLiteral("-") : file.mid(file.lastIndexOf(u'\\') + 1));
        }
        return names;
    }

    // The slots whose selection frame shows.
    static QList<int> framed(const WDLGDWGCHOICE &dialog)
    {
        QList<int> numbers;
        for (int number = 1; number <= 9; ++number) {
            if (dialog.findChild<QGroupBox *>(QStringLiteral("GRB%1").arg(number))->isVisibleTo(&dialog))
                numbers.append(number);
        }
        return numbers;
    }

    static MyListView *list(const WDLGDWGCHOICE &dialog) { return dialog.findChild<MyListView *>(QStringLiteral("LVDWG")); }

    static QScrollBar *scrollBar(const WDLGDWGCHOICE &dialog)
    {
        return dialog.findChild<QScrollBar *>(QStringLiteral("VSCDWG"));
    }

    // The selected rows, as "name|folder".
    static QStringList selectedRows(const WDLGDWGCHOICE &dialog)
    {
        QStringList rows;
        for (const QTreeWidgetItem *row : list(dialog)->selectedItems())
            rows.append(row->text(0) + u'|' + row->text(1));
        return rows;
    }

    static void clickRow(const WDLGDWGCHOICE &dialog, int row)
    {
        MyListView *view = list(dialog);
        QTreeWidgetItem *item = view->topLevelItem(row - 1);
        view->scrollToItem(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
    }

    static void click(const WDLGDWGCHOICE &dialog, const char *button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    }
};

TEST_F(BlockDialogTest, ThreeFilesInTwoFoldersFillTheFirstSlotsInNameOrderAndOkTakesTheFirst)
{
    writeDrawing(kFolderA, QStringLiteral("Linde.DWG"));
    writeDrawing(kFolderA, QStringLiteral("baum1.dwg"));
    writeDrawing(kFolderB, QStringLiteral("Eiche.dwg"));
    prefix.writeFile(kFolderB + QStringLiteral("Notiz.txt"), "keine Zeichnung");
    QWidget owner;
    WDLGDWGCHOICE dialog(&owner, {kFolderA, kMissingFolder, kFolderB});

    EXPECT_EQ(page(dialog), QStringList({"baum1.dwg", "Eiche.dwg", "Linde.DWG", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(slot(dialog, 1)->DwgFileName(), kFolderA + QStringLiteral("\\baum1.dwg"));
    EXPECT_EQ(slot(dialog, 2)->DwgFileName(), kFolderB + QStringLiteral("\\Eiche.dwg"));
    for (int number = 1; number <= 3; ++number) {
        const QString name = page(dialog).at(number - 1);
        EXPECT_EQ(slot(dialog, number)->picture().pixel(0, 0), colourOf(name).rgb()) << number;
        EXPECT_FALSE(slot(dialog, number)->NoMagnify()) << number;
    }
    for (int number = 4; number <= 9; ++number) {
        EXPECT_TRUE(slot(dialog, number)->picture().isNull()) << number;
        EXPECT_TRUE(slot(dialog, number)->NoMagnify()) << number;
    }
    ASSERT_EQ(list(dialog)->topLevelItemCount(), 3);
    const QTreeWidgetItem *second = list(dialog)->topLevelItem(1);
    EXPECT_EQ(QStringList({second->text(0), second->text(1), second->text(2)}),
              QStringList({"Eiche.dwg", kFolderB, "2"}));
    EXPECT_EQ(framed(dialog), QList<int>({1}));
    EXPECT_EQ(selectedRows(dialog), QStringList({"baum1.dwg|" + kFolderA}));
    EXPECT_EQ(scrollBar(dialog)->minimum(), 1);
    EXPECT_EQ(scrollBar(dialog)->maximum(), 3);
    EXPECT_EQ(scrollBar(dialog)->pageStep(), 9);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(owner.cursor().shape(), Qt::ArrowCursor) << "the owner has its pointer back";

    showWith(dialog, [&] { click(dialog, "PBOK"); });
    EXPECT_EQ(dialog.DWG(), "BAUM1");
}

TEST_F(BlockDialogTest, ARowShowsItsFileInSlotOneAndScrollingKeepsTheChoiceAndTheFrame)
{
    writeNumbered(25);
    WDLGDWGCHOICE dialog(nullptr, {kFolderA});
    showWith(dialog, [&] {
        clickRow(dialog, 12);
        EXPECT_EQ(page(dialog), QStringList({"D12.dwg", "D13.dwg", "D14.dwg", "D15.dwg", "D16.dwg", "D17.dwg",
                                             "D18.dwg", "D19.dwg", "D20.dwg"}));
        EXPECT_EQ(framed(dialog), QList<int>({1}));
        EXPECT_EQ(scrollBar(dialog)->value(), 12);
        scrollBar(dialog)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(page(dialog).first(), "D13.dwg");
        EXPECT_EQ(framed(dialog), QList<int>({1}));

        QTest::mouseClick(slot(dialog, 4), Qt::LeftButton);
        EXPECT_EQ(framed(dialog), QList<int>({4}));
        EXPECT_EQ(selectedRows(dialog), QStringList({"D16.dwg|" + kFolderA}));
        scrollBar(dialog)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(page(dialog).first(), "D22.dwg");
        EXPECT_EQ(framed(dialog), QList<int>({4}));
        scrollBar(dialog)->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(page(dialog), QStringList({"D25.dwg", "-", "-", "-", "-", "-", "-", "-", "-"}));
        click(dialog, "PBOK");
    });
    EXPECT_EQ(dialog.DWG(), "D16");
}

TEST_F(BlockDialogTest, HowTheDialogIsLeftDecidesTheChoice)
{
    writeNumbered(6);
    writeDrawing(kFolderB, QStringLiteral("A.DWG.DWG"));
    enum class Way { EmptySlotThenOk, Abbrechen, Escape, CloseBox, DoubleClick, ExtensionTwice };
    const struct
    {
        const char *what;
        Way way;
        QString result;
    } cases[] = {
        {"a click on an empty slot, then OK", Way::EmptySlotThenOk, ""},
        {"Abbrechen after a click", Way::Abbrechen, ""},
        {"Escape after a click", Way::Escape, ""},
        {"the close box after a click", Way::CloseBox, ""},
        {"a double click on slot 5", Way::DoubleClick, "D04"},
        {"every .DWG goes", Way::ExtensionTwice, "A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WDLGDWGCHOICE dialog(nullptr, {kFolderA, kFolderB});
        showWith(dialog, [&] {
            switch (c.way) {
            case Way::EmptySlotThenOk:
                scrollBar(dialog)->triggerAction(QAbstractSlider::SliderToMaximum);
                QTest::mouseClick(slot(dialog, 2), Qt::LeftButton);
                click(dialog, "PBOK");
                break;
            case Way::Abbrechen:
                QTest::mouseClick(slot(dialog, 3), Qt::LeftButton);
                click(dialog, "PBABBRUCH");
                break;
            case Way::Escape:
                QTest::mouseClick(slot(dialog, 3), Qt::LeftButton);
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
            case Way::CloseBox:
                QTest::mouseClick(slot(dialog, 3), Qt::LeftButton);
                dialog.close();
                break;
            case Way::DoubleClick:
                QTest::mouseDClick(slot(dialog, 5), Qt::LeftButton);
                break;
            case Way::ExtensionTwice:
                clickRow(dialog, 1);
                click(dialog, "PBOK");
                break;
            }
        });
        EXPECT_EQ(dialog.DWG(), c.result);
    }
}

TEST_F(BlockDialogTest, TheSameNameInTwoFoldersGivesTwoRowsAndSelectsTheFirst)
{
    writeDrawing(kFolderB, QStringLiteral("Gleich.dwg"));
    writeDrawing(kFolderA, QStringLiteral("Gleich.dwg"));
    WDLGDWGCHOICE dialog(nullptr, {kFolderB, kFolderA});
    EXPECT_EQ(list(dialog)->topLevelItemCount(), 2);
    EXPECT_EQ(slot(dialog, 1)->DwgFileName(), kFolderB + QStringLiteral("\\Gleich.dwg"));
    EXPECT_EQ(slot(dialog, 2)->DwgFileName(), kFolderA + QStringLiteral("\\Gleich.dwg"));
    showWith(dialog, [&] {
        QTest::mouseClick(slot(dialog, 2), Qt::LeftButton);
        EXPECT_EQ(framed(dialog), QList<int>({2}));
        EXPECT_EQ(selectedRows(dialog), QStringList({"Gleich.dwg|" + kFolderB}));
        click(dialog, "PBOK");
    });
    EXPECT_EQ(dialog.DWG(), "GLEICH");
}

TEST_F(BlockDialogTest, ADamagedDrawingIsReportedOnceAndTheOthersAreDrawn)
{
    writeNumbered(9);
    prefix.writeFile(kFolderA + QStringLiteral("\\D05.dwg"), "AC1015 beschädigt");
    ui.answerMessage(kv::MessageAnswer::Ok);
    WDLGDWGCHOICE dialog(nullptr, {kFolderA});
    EXPECT_EQ(messages(), QStringList({"Systemmeldung: Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!"}));
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(slot(dialog, number)->picture().isNull(), number == 5) << number;
    EXPECT_EQ(page(dialog).at(4), "D05.dwg");
}

// A FIFO named like a drawing is listed but never opened for reading, which
// would wait for a writer and freeze the dialog: it is reported as the
// damaged drawing is, and the drawings after it are drawn.
TEST_F(BlockDialogTest, AFifoNamedLikeADrawingShowsNoPreviewAndTheDialogGoesOn)
{
    writeNumbered(2);
    const QString fifo = kFolderA + QStringLiteral("\\A.DWG");
    prefix.writeFile(fifo, "");
    const QByteArray host = QFile::encodeName(prefix.host(fifo));
    ASSERT_EQ(::unlink(host.constData()), 0);
    ASSERT_EQ(::mkfifo(host.constData(), 0600), 0);
    ui.answerMessage(kv::MessageAnswer::Ok);

    WDLGDWGCHOICE dialog(nullptr, {kFolderA});

    EXPECT_EQ(page(dialog), QStringList({"A.DWG", "D01.dwg", "D02.dwg", "-", "-", "-", "-", "-", "-"}));
    EXPECT_TRUE(slot(dialog, 1)->picture().isNull());
    EXPECT_FALSE(slot(dialog, 2)->picture().isNull());
    EXPECT_FALSE(slot(dialog, 3)->picture().isNull());
    EXPECT_EQ(messages(), QStringList({"Systemmeldung: Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!"}));
}

TEST_F(BlockDialogTest, WithoutFoldersTheListAndTheChoiceAreEmpty)
{
    WDLGDWGCHOICE dialog(nullptr, {});
    EXPECT_EQ(list(dialog)->topLevelItemCount(), 0);
    EXPECT_EQ(page(dialog), QStringList(9, QStringLiteral("-")));
    showWith(dialog, [&] { click(dialog, "PBOK"); });
    EXPECT_EQ(dialog.DWG(), "");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(BlockDialogTest, WithoutTheThumbnailControlTheDialogWarnsAndEndsWithoutAChoice)
{
    writeNumbered(3);
    const QString warning =
        QStringLiteral("DWG-Voransicht - Systemfehler: Die Voransicht für Zeichnungen kann nicht angezeigt werden!\r\n"
                       "Das erforderliche OCX-Control ist nicht in der Windows-Registrierungsdatenbank eingetragen\r\n"
                       "Hinweis zur Fehlerbehebung:\r\n"
                       "Öffnen Sie eine MS-DOS-Eingabeaufforderung, wechseln Sie in das Verzeichnis C:\\ZONARA\\DBK\\ "
                       "und geben Sie folgenden Befehl ein:\r\n"
                       "'regsvr32 dwgthumbnail.ocx' und drücken Sie dann die Eingabe-Taste\r\n"
                       "Wenn Sie die Voransicht dennoch nicht anzeigen können, installieren Sie bitte Zonara neu");
    const QString missingFile =
        QStringLiteral("ActiveX-Control: C:\\ZONARA\\DBK\\dwgthumbnail.ocx ist nicht vorhanden!\r\n"
                       "Bitte installieren Sie Zonara neu!");
    kv::ProgIdRegistry::instance().unregisterClass(cadcontrols::kThumbnailClassId);
    for (const bool controlFile : {true, false}) {
        SCOPED_TRACE(controlFile ? "with the control file" : "without the control file");
        if (controlFile)
            prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx"), "OCX");
        else
            QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx")));
        const qsizetype shownBefore = ui.messages().size();
        ui.answerMessage(kv::MessageAnswer::Ok);
        if (!controlFile)
            ui.answerMessage(kv::MessageAnswer::Ok);
        QWidget owner;
        owner.setCursor(Qt::CrossCursor);
        WDLGDWGCHOICE dialog(&owner, {kFolderA});
        EXPECT_EQ(dialog.Show(), 0);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.DWG(), "");
        EXPECT_EQ(messages().mid(shownBefore),
                  controlFile ? QStringList({warning}) : QStringList({missingFile, warning}));
        EXPECT_EQ(ui.messages().last().owner, &dialog);
        EXPECT_EQ(owner.cursor().shape(), Qt::CrossCursor);
    }
}

// The second attempt after the registration comes too late for this dialog.
TEST_F(BlockDialogTest, AControlThatComesOnlyOnTheSecondAttemptStillEndsTheDialog)
{
    writeNumbered(3);
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx"), "OCX");
    QWidget owner;
    int attempts = 0;
    QList<Qt::CursorShape> ownerPointers;
    kv::ProgIdRegistry::instance().registerClass(cadcontrols::kThumbnailClassId, {cadcontrols::kThumbnailProgId},
                                                 [&]() -> QObject * {
                                                     ownerPointers.append(owner.cursor().shape());
                                                     return ++attempts == 1 ? nullptr : new DwgThumbnailWidget;
                                                 });
    WDLGDWGCHOICE dialog(&owner, {kFolderA});
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(ownerPointers, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));
    EXPECT_EQ(owner.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(dialog.Show(), 0);
    EXPECT_EQ(dialog.DWG(), "");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(BlockDialogTest, TheFormHasEveryControlAndHidesTheTexts)
{
    WDLGDWGCHOICE dialog(nullptr, {});
    EXPECT_EQ(dialog.windowTitle(), "Datei für Block wählen...");
    EXPECT_EQ(dialog.size(), dialog.units().size(442, 209));
    QStringList names;
    for (const QWidget *child : acad::childWindows(&dialog))
        names.append(child->objectName());
    for (const char *name : {"LVDWG", "PBABBRUCH", "PBOK", "GRBVORANSICHT", "VSCDWG", "FTMAX", "FTVAL"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    for (int number = 1; number <= 9; ++number) {
        EXPECT_TRUE(names.contains(QStringLiteral("OCXDWG%1").arg(number)));
        EXPECT_TRUE(names.contains(QStringLiteral("GRB%1").arg(number)));
        EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("FTDWG%1").arg(number))->isHidden());
    }
    EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("FTMAX"))->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("FTVAL"))->isHidden());
    const QTreeWidgetItem *header = list(dialog)->headerItem();
    EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2), header->text(3)}),
              QStringList({"Name", "Pfad", "", "Dummy"}));
    EXPECT_TRUE(list(dialog)->isColumnHidden(2));
    EXPECT_EQ(list(dialog)->columnWidth(0), list(dialog)->columnWidth(1));
    EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->isDefault());
}
