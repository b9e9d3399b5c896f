// Two workstations on one designation: the user of this window types, the
// other workstation saves or deletes the record meanwhile, then this user
// clicks "Übernehmen". The other workstation is a second process on the same
// work folder and, in turn, a second object-management window in this process.
// Different fields: both saves are kept. The same field: nothing is written,
// the user is told which field and may read the record anew. Deleted there:
// nothing is written and the record stays deleted.

#include "../../representation/representationfixture.h"
#include "../../xbase/handles.h"
#include "../../xbase/writefaults.h"

#include "catalogue/services/designationtable.h"

#include "frame/myshellwindow.h"

#include "platform/ui/uiservices.h"

#include "xbase/table.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

namespace field = catalogue::field;

// The designation of case i with the other workstation in another process
// or window: one each, as one case deletes its own.
QString keyOf(bool otherProcess, qsizetype i)
{
    return QStringLiteral("42%1%2").arg(otherProcess ? 1 : 2).arg(i + 10);
}
const QString kCaption = QStringLiteral("Objektverwaltung");
const QString kReloadQuestion =
    QStringLiteral("\r\n\r\nSoll ich den Datensatz neu laden? Ihre Änderungen gehen dabei verloren.");

QString changedText(const QString &fields)
{
    return QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert: ") + fields
           + QStringLiteral(".\r\nDie Änderungen sind nicht gespeichert.") + kReloadQuestion;
}

const QString kDeletedText = QStringLiteral(
    "Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\r\nDie Änderungen sind nicht gespeichert.");

// The other workstation, on the designation this test edits.
class OtherWorkstation
{
public:
    virtual ~OtherWorkstation() = default;
    // Gives a field a new text and saves it.
    virtual void save(QStringView field, const QString &text) = 0;
    // Deletes the designation.
    virtual void remove() = 0;
};

// A second process with a handle on the table.
class OtherProcess : public OtherWorkstation
{
public:
    OtherProcess(const xbase::Table &table)
    {
        EXPECT_TRUE(mProbe.started) << XBASE_LOCKPROBE;
        EXPECT_EQ(mProbe.run(QStringLiteral("open %1 shared").arg(table.filePath())), QStringLiteral("ok"));
        EXPECT_EQ(mProbe.run(QStringLiteral("goto %1").arg(table.recNo())), QStringLiteral("ok"));
    }

    void save(QStringView field, const QString &text) override
    {
        EXPECT_EQ(mProbe.run(QStringLiteral("set %1 %2").arg(field, text)), QStringLiteral("ok"));
        EXPECT_EQ(mProbe.run(QStringLiteral("save")), QStringLiteral("ok"));
    }

    void remove() override { EXPECT_EQ(mProbe.run(QStringLiteral("delete")), QStringLiteral("ok")); }

    // Whether this workstation could lock the record now ("true", and let go again).
    QString tryLock()
    {
        const QString locked = mProbe.run(QStringLiteral("rlock"));
        if (locked == u"true")
            mProbe.run(QStringLiteral("unlock"));
        return locked;
    }

private:
    xbasetest::HandleInProbe mProbe;
};

// The boxes of the window under test, each shown after asking whether the
// other process could lock the record meanwhile: the window holds no lock
// while its user reads about the clash.
class LockCheckingMessages : public kv::MessageBoxService
{
public:
    LockCheckingMessages(kv::MessageBoxService &boxes, OtherProcess &other) : mBoxes(boxes), mOther(other) {}

    kv::MessageAnswer show(const kv::MessageRequest &request) override
    {
        locksWhileShown.append(mOther.tryLock());
        return mBoxes.show(request);
    }

    QStringList locksWhileShown;

private:
    kv::MessageBoxService &mBoxes;
    OtherProcess &mOther;
};

class SaveConflictTest : public RepresentationTest
{
protected:
    static constexpr qsizetype kCases = 7;

    SaveConflictTest()
    {
        for (const bool otherProcess : {true, false}) {
            for (qsizetype i = 0; i < kCases; ++i)
                addDesignation(keyOf(otherProcess, i), 1, QStringLiteral("HA_FL"), QStringLiteral("Mischgebiet"));
        }
        addDesignation(kFullDiskKey, 1, QStringLiteral("HA_FL"), QStringLiteral("Mischgebiet"));
    }

    inline static const QString kFullDiskKey = QStringLiteral("42400");

    static QPushButton *saveButton(const WDTAOBJVERW &window)
    {
        return window.findChild<QPushButton *>(QStringLiteral("PBSAVE"));
    }

    // The edit of a field in a window: its name, or an edit of the legend page.
    static QWidget *editOf(const WDTAOBJVERW &window, QStringView name)
    {
        if (name == field::TYPUS)
            return window.findChild<QLineEdit *>(name.toString());
        return legendPage(window)->findChild<QWidget *>(name.toString());
    }

    static QString shownText(const WDTAOBJVERW &window, QStringView name)
    {
        const QWidget *edit = editOf(window, name);
        if (const auto *line = qobject_cast<const QLineEdit *>(edit))
            return line->text();
        const auto *memo = qobject_cast<const QPlainTextEdit *>(edit);
        return memo ? memo->toPlainText() : QString();
    }

    // The other workstation as a second window of this program.
    class OtherWindow : public OtherWorkstation
    {
    public:
        OtherWindow(MYSHELLWINDOW &shell, const QString &key, SaveConflictTest &test)
            : mTest(test)
            , mWindow(openOn(shell, key, QStringLiteral("INFO")))
        {
            EXPECT_TRUE(mWindow);
        }

        ~OtherWindow() override
        {
            mWindow->PBABBRUCH();
            deleteClosedWindows();
        }

        void save(QStringView field, const QString &text) override
        {
            retype(editOf(*mWindow, field), text);
            click(saveButton(*mWindow));
        }

        void remove() override
        {
            mTest.ui.answerMessage(kv::MessageAnswer::Yes); // "wirklich löschen?"
            mWindow->PBLOESCHEN();
        }

    private:
        SaveConflictTest &mTest;
        WDTAOBJVERW *mWindow;
    };

    static void prepare(const QString &key)
    {
        putFields(key, {{"RECHT", "BauGB"}, {"LEGPUTSATZ", "1"}, {"LEGSATZUNG", "Satzung"}});
    }
};

TEST_F(SaveConflictTest, AnotherWorkstationsSaveIsNeverUndoneAndAClashIsToldAndRefused)
{
    using A = kv::MessageAnswer;
    struct Case
    {
        const char *what;
        QStringView typedHere;                                  // the field typed into here first
        std::function<void(OtherWorkstation &)> elsewhere;      // then the other workstation
        QList<A> answers;                                       // to the boxes of the click on "Übernehmen"
        QStringList boxes;                                      // their texts
        QList<QPair<QStringView, QString>> stored;              // the record in the file afterwards
        QList<QPair<QStringView, QString>> shown;               // the edits of this window afterwards
        bool changedLeft;                                       // unsaved changes remain
        bool present = true;                                    // the designation is in the table
        QString typed = QStringLiteral("hier getippt");         // what the user types here
    };
    const QList<Case> cases = {
        {"different fields: both kept, the other's shown here",
         field::TYPUS,
         [](OtherWorkstation &other) { other.save(field::RECHT, QStringLiteral("BauNVO dort")); },
         {},
         {},
         {{field::TYPUS, "hier getippt"}, {field::RECHT, "BauNVO dort"}},
         {{field::TYPUS, "hier getippt"}, {field::RECHT, "BauNVO dort"}},
         false},
        {"a memo here, another field there: both kept",
         field::LEGSATZUNG,
         [](OtherWorkstation &other) { other.save(field::WERT1, QStringLiteral("2")); },
         {},
         {},
         {{field::LEGSATZUNG, "hier getippt"}, {field::WERT1, "2"}},
         {{field::LEGSATZUNG, "hier getippt"}, {field::WERT1, "2"}},
         false},
        {"the same field: refused, the edit stays here",
         field::RECHT,
         [](OtherWorkstation &other) { other.save(field::RECHT, QStringLiteral("BauNVO dort")); },
         {A::No},
         {changedText(QStringLiteral("Rechtsgrundlage 1"))},
         {{field::RECHT, "BauNVO dort"}},
         {{field::RECHT, "hier getippt"}},
         true},
        {"the same weighting: named by its label",
         field::WERT3,
         [](OtherWorkstation &other) { other.save(field::WERT3, QStringLiteral("2")); },
         {A::No},
         {changedText(QStringLiteral("Wertigkeit 3"))},
         {{field::WERT3, "2"}},
         {{field::WERT3, "3"}},
         true,
         true,
         QStringLiteral("3")},
        {"the same field, read anew: the other's value shown, nothing to save",
         field::RECHT,
         [](OtherWorkstation &other) { other.save(field::RECHT, QStringLiteral("BauNVO dort")); },
         {A::Yes},
         {changedText(QStringLiteral("Rechtsgrundlage 1"))},
         {{field::RECHT, "BauNVO dort"}},
         {{field::RECHT, "BauNVO dort"}},
         false},
        {"the same memo: compared by its text, refused",
         field::LEGSATZUNG,
         [](OtherWorkstation &other) { other.save(field::LEGSATZUNG, QStringLiteral("Satzung dort")); },
         {A::No},
         {changedText(QStringLiteral("LEGSATZUNG"))},
         {{field::LEGSATZUNG, "Satzung dort"}},
         {{field::LEGSATZUNG, "hier getippt"}},
         true},
        {"deleted there: not brought back",
         field::TYPUS,
         [](OtherWorkstation &other) { other.remove(); },
         {A::Ok},
         {kDeletedText},
         {},
         {{field::TYPUS, "hier getippt"}},
         true,
         false},
    };
    ASSERT_EQ(cases.size(), kCases);
    run([&](MYSHELLWINDOW &shell) {
        for (const bool otherProcess : {false, true}) {
            for (qsizetype i = 0; i < cases.size(); ++i) {
                const Case &c = cases.at(i);
                SCOPED_TRACE(otherProcess ? "another process" : "another window");
                SCOPED_TRACE(c.what);
                const QString key = keyOf(otherProcess, i);
                prepare(key);
                WDTAOBJVERW *here = openOn(shell, key, QStringLiteral("INFO"));
                ASSERT_TRUE(here);
                std::unique_ptr<OtherWorkstation> other;
                std::optional<LockCheckingMessages> checked;
                std::optional<kv::UiScope> checking;
                if (otherProcess) {
                    auto process = std::make_unique<OtherProcess>(table(*here));
                    checked.emplace(*ui.services().messages, *process);
                    other = std::move(process);
                } else {
                    other = std::make_unique<OtherWindow>(shell, key, *this);
                }
                retype(editOf(*here, c.typedHere), c.typed);
                c.elsewhere(*other);
                EXPECT_EQ(ui.pendingAnswers(), 0);
                const qsizetype messages = ui.messages().size();
                for (const A answer : c.answers)
                    ui.answerMessage(answer);
                here->CHKPBSAVE(); // a tick passes before the click
                if (checked)
                    checking.emplace(kv::UiServices{.messages = &*checked});
                click(saveButton(*here));
                checking.reset();
                if (checked) {
                    EXPECT_EQ(checked->locksWhileShown, QStringList(c.boxes.size(), QStringLiteral("true")))
                        << "the other workstation can lock the record while a box is shown";
                }

                QStringList boxes;
                for (const kv::MessageRequest &box : ui.messages().mid(messages)) {
                    boxes.append(box.text);
                    EXPECT_EQ(box.caption, kCaption);
                    EXPECT_EQ(box.owner, here);
                    EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
                }
                EXPECT_EQ(boxes, c.boxes);
                EXPECT_EQ(ui.pendingAnswers(), 0);
                for (const auto &[name, value] : c.stored)
                    EXPECT_EQ(storedValue(key, name).toString(), value) << qPrintable(name.toString());
                EXPECT_EQ(storedKeys().contains(key), c.present);
                for (const auto &[name, value] : c.shown)
                    EXPECT_EQ(shownText(*here, name), value) << qPrintable(name.toString());
                EXPECT_EQ(here->LDATACHANGED(), c.changedLeft);
                EXPECT_EQ(saveButton(*here)->isEnabled(), c.changedLeft);

                // The user lets the edits go; the windows close.
                other.reset();
                table(*here).refresh();
                here->LDATACHANGED(false);
                here->PBABBRUCH();
                deleteClosedWindows();
            }
        }
    });
}

// The disk runs full while "Übernehmen" writes, after the save took in what
// the other process saved meanwhile; that process saves again, to the value
// it had or to a third, before the user, with room again, clicks once more.
// The retry writes the user's own fields and keeps the other's last save.
TEST_F(SaveConflictTest, ASaveTriedAgainAfterAFullDiskKeepsWhatAnotherProcessSavedMeanwhile)
{
    run([&](MYSHELLWINDOW &shell) {
        for (const QString &third : {QStringLiteral("BauGB"), QStringLiteral("BauO dort")}) {
            SCOPED_TRACE(third.toStdString());
            prepare(kFullDiskKey);
            putFields(kFullDiskKey, {{"TYPUS", "Mischgebiet"}});
            WDTAOBJVERW *here = openOn(shell, kFullDiskKey, QStringLiteral("INFO"));
            ASSERT_TRUE(here);
            OtherProcess other(table(*here));
            retype(editOf(*here, field::TYPUS), QStringLiteral("hier getippt"));
            retype(editOf(*here, field::LEGSATZUNG), QStringLiteral("Satzung von hier"));
            other.save(field::RECHT, QStringLiteral("BauNVO dort"));

            const qsizetype messages = ui.messages().size();
            {
                writefaults::Plan plan;
                plan.fileSuffix = ".FPT";
                plan.failFrom = 1;
                plan.failCount = 1000;
                const writefaults::Scope full(plan);
                ui.answerMessage(kv::MessageAnswer::Ok);
                here->CHKPBSAVE();
                click(saveButton(*here));
            }
            ASSERT_EQ(ui.messages().size(), messages + 1);
            EXPECT_EQ(ui.messages().last().text, QStringLiteral("Ich konnte das Objekt %1 nicht speichern!").arg(kFullDiskKey));
            EXPECT_EQ(ui.pendingAnswers(), 0);
            EXPECT_EQ(storedValue(kFullDiskKey, field::TYPUS).toString(), QStringLiteral("Mischgebiet"));
            EXPECT_TRUE(here->LDATACHANGED());
            EXPECT_TRUE(saveButton(*here)->isEnabled());

            other.save(field::RECHT, third);
            here->CHKPBSAVE();
            click(saveButton(*here));
            EXPECT_EQ(ui.messages().size(), messages + 1) << qPrintable(ui.messages().last().text);
            EXPECT_EQ(storedValue(kFullDiskKey, field::RECHT).toString(), third);
            EXPECT_EQ(storedValue(kFullDiskKey, field::TYPUS).toString(), QStringLiteral("hier getippt"));
            EXPECT_EQ(storedValue(kFullDiskKey, field::LEGSATZUNG).toString(), QStringLiteral("Satzung von hier"));
            EXPECT_FALSE(here->LDATACHANGED());
            EXPECT_FALSE(saveButton(*here)->isEnabled());

            here->PBABBRUCH();
            deleteClosedWindows();
        }
    });
}

} // namespace
