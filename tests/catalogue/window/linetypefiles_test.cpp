// Whatever lies on the CAD system's support path under a name ending in .LIN
// is met when the object-management window opens: a FIFO, a device, a huge
// or sparse file or a folder is skipped with a trace line, and the window
// opens with the line types of every other file.

#include "windowfixture.h"

#include "catalogue/services/linetypefile.h"

#include "acad/acadconnection.h"
#include "acad/acadsetprop.h"
#include "cadsim/acadapplication.h"

#include "../../platform/cadcontrols/fifo.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace {

// The catalogue's debug trace, kept while it lives.
class CatalogueTrace
{
public:
    CatalogueTrace()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvanel.catalogue.debug=true"));
        sLines = &mLines;
        mPrevious = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (sLines && QByteArray(context.category) == "korvanel.catalogue")
                sLines->append(text);
        });
    }
    ~CatalogueTrace()
    {
        qInstallMessageHandler(mPrevious);
        sLines = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    const QStringList &lines() const { return mLines; }

private:
    static inline QStringList *sLines = nullptr;
    QStringList mLines;
    QtMessageHandler mPrevious = nullptr;
};

class LineTypeFilesTest : public ObjectWindowTest
{
protected:
    ~LineTypeFilesTest() override { acad::connection() = {}; }
};

} // namespace

TEST_F(LineTypeFilesTest, SpecialAndHugeFilesAreSkippedAndTheRestRead)
{
    const QString folder = QStringLiteral("C:\\LIN\\");
    prefix.writeFile(folder + QStringLiteral("a_erste.lin"), "*ERSTE,vorher\r\n");
    prefix.writeFile(folder + QStringLiteral("z_letzte.lin"), "*LETZTE,nachher\r\n");
    // The table of special files the pattern reader meets, and the huge ones.
    writeFifo(prefix, folder + QStringLiteral("b_rohr.lin"));
    QDir().mkpath(prefix.host(folder + QStringLiteral("c_ordner.lin")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), prefix.host(folder + QStringLiteral("d_null.lin"))));
    prefix.writeFile(folder + QStringLiteral("e_duenn.lin"), "*DUENN,im sparse file\r\n");
    ASSERT_TRUE(QFile(prefix.host(folder + QStringLiteral("e_duenn.lin"))).resize(qint64(64) << 30));
    QByteArray tooLarge = "*ZUGROSS,knapp zu gross\r\n";
    tooLarge += QByteArray(catalogue::kLineTypeFileBytes + 1 - tooLarge.size(), ';');
    prefix.writeFile(folder + QStringLiteral("f_gross.lin"), tooLarge);

    CatalogueTrace trace;
    run([&](MYSHELLWINDOW &shell) {
        acad::connection().OACAD = kv::AutomationRef(cad->start());
        acad::connection().gcAcadVer = QStringLiteral("15.0");
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), folder);
        cad->setVariable(QStringLiteral("MEASUREMENT"), 1);
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->LINETYPES(),
                  (QStringList{QStringLiteral("continuous"), QStringLiteral("ERSTE"), QStringLiteral("LETZTE")}));
    });
    const QStringList skipped = trace.lines().filter(QStringLiteral("READLINETYPES: skipped"));
    // A folder is not listed as a file at all; each other is skipped once, with why.
    EXPECT_EQ(skipped.size(), 4) << trace.lines().join(u'\n').toStdString();
    const struct
    {
        const char *file;
        const char *why;
    } expected[] = {{"b_rohr.lin", "ist keine Linientypdatei"},
                    {"d_null.lin", "ist keine Linientypdatei"},
                    {"e_duenn.lin", "größer als 4 MB"},
                    {"f_gross.lin", "größer als 4 MB"}};
    for (const auto &e : expected) {
        const QStringList lines = skipped.filter(folder + QString::fromLatin1(e.file), Qt::CaseInsensitive);
        ASSERT_EQ(lines.size(), 1) << e.file << "\n" << trace.lines().join(u'\n').toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromUtf8(e.why))) << lines.first().toStdString();
    }
}
