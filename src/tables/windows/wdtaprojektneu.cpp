#include "tables/windows/wdtaprojektneu.h"

#include "tables/windows/makefolderpath.h"
#include "tables/windows/newprojectnumber.h"
#include "tables/windows/newprojectsteps.h"

#include "frame/myshellwindow.h"
#include "gui/windowclasses.h"
#include "gui/inifilespec.h"
#include "gui/registryaccess.h"
#include "gui/storabletext.h"
#include "frame/resources/resourceclasses.h"
#include "settings/choosefolder.h"
#include "settings/globals.h"
#include "settings/normalizedirpath.h"
#include "options/extrasoptions.h"
#include "tables/fieldwidth.h"
#include "tables/pm_db.h"
#include "tables/projectcreator.h"

#include "platform/clock/clock.h"
#include "platform/error/recover.h"
#include "platform/ui/uiservices.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kCaption = QStringLiteral("Neues Projekt");

// The folder fields in the order the record gets them, and in the order their
// folders are created.
constexpr std::array<const char16_t *, 6> kPutOrder{u"Z_PFAD", u"T_PFAD", u"S_PFAD", u"R_PFAD", u"K_PFAD", u"M_PFAD"};
constexpr std::array<const char16_t *, 6> kCreateOrder{u"Z_PFAD", u"T_PFAD", u"R_PFAD", u"S_PFAD", u"K_PFAD", u"M_PFAD"};

void warn(QWidget *owner, const QString &text)
{
    kv::ui().messages->show(
        {.owner = owner, .text = text, .caption = kCaption, .icon = kv::MessageIcon::Warning});
}

} // namespace

WDTAPROJEKTNEU::WDTAPROJEKTNEU(QWidget *owner)
    : WDTAPROJEKTNEU_FRM(owner)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
{
    REFRESHINFOTEXT();
    BUTTONSHOW();
    mServer = std::make_unique<PM_DB>(QStringLiteral("PROJEKTE"), true, false, QStringLiteral("DBFCDX"));
    mFT_PROJEKTNAME->setText(QStringLiteral("Namenlos"));
    setWindowIcon(ICONEU_FRM().icon());
    mMLE_INFO->hide();
}

WDTAPROJEKTNEU::~WDTAPROJEKTNEU()
{
    DESTROY();
}

void WDTAPROJEKTNEU::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAPROJEKTNEU"),
                                         [](QWidget *owner) { return new WDTAPROJEKTNEU(owner); });
}

void WDTAPROJEKTNEU::PB_WEITER()
{
    const QString text = SLE_NEU();
    if (!kv::acceptStorableText(this, kCaption, tables::newProjectStep(mStep).caption, text))
        return;
    QString proposal;
    switch (mStep) {
    case 1: {
        // Blanks around a name are not kept: the project window finds its
        // project by the name without them.
        // A project of the same whole name, without regard to case, is taken.
        const QString name = text.trimmed();
        if (refusesLongValue(1, name) || refusesTakenName(name))
            return;
        held(1) = name;
        mFT_PROJEKTNAME->setText(name);
        proposal = held(2).isEmpty() ? drawingsProposal(name) : held(2);
        break;
    }
    case 2:
        if (refusesLongValue(2, NORMALIZEDIRPATH(text)))
            return;
        held(2) = text;
        proposal = held(3).isEmpty() ? text : held(3);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        if (refusesLongValue(mStep, NORMALIZEDIRPATH(text)))
            return;
        held(mStep) = text;
        proposal = held(mStep + 1).isEmpty() ? tables::siblingFolder(text, mStep) : held(mStep + 1);
        break;
    case 7:
        if (refusesLongValue(7, NORMALIZEDIRPATH(text)))
            return;
        held(7) = text;
        showStepControls(false);
        mMLE_INFO->setFocus();
        break;
    default:
        return;
    }
    ++mStep;
    if (mStep < tables::kLastNewProjectStep)
        SLE_NEU(proposal);
    BUTTONSHOW();
    REFRESHINFOTEXT();
}

void WDTAPROJEKTNEU::PB_BACK()
{
    if (mStep <= tables::kFirstNewProjectStep)
        return;
    if (mStep == tables::kLastNewProjectStep) {
        held(mStep) = MLE_INFO();
        showStepControls(true);
    }
    --mStep;
    SLE_NEU(held(mStep));
    BUTTONSHOW();
    REFRESHINFOTEXT();
}

void WDTAPROJEKTNEU::PB_SUCHEN()
{
    const QString folder = CHOOSEFOLDER(QStringLiteral("Bitte Verzeichnis wählen"));
    if (!folder.isEmpty())
        SLE_NEU(folder);
}

void WDTAPROJEKTNEU::PB_FERTIG()
{
    held(tables::kLastNewProjectStep) = MLE_INFO();
    if (!kv::acceptStorableText(this, kCaption, tables::newProjectStep(tables::kLastNewProjectStep).caption,
                                   held(tables::kLastNewProjectStep)))
        return;
    // Nothing is cut when it is stored; another workstation may have
    // registered the name while the wizard was open.
    for (int step = tables::kFirstNewProjectStep; step < tables::kLastNewProjectStep; ++step) {
        if (refusesLongValue(step, step == 1 ? held(1) : NORMALIZEDIRPATH(held(step))))
            return;
    }
    if (refusesTakenName(held(1)) || !writeProject())
        return;
    closeServer();
    if (mShell) {
        mShell->PROJEKTCHANGED(true);
        mShell->DATEIPROJEKTBEARBEITEN(held(1));
    }
    EndDialog(0);
}

void WDTAPROJEKTNEU::PB_ABBRUCH()
{
    closeServer();
    EndDialog(0);
}

void WDTAPROJEKTNEU::EDITCHANGE(QWidget *control)
{
    if (control == mSLE_NEU)
        mPB_WEITER->setEnabled(!SLE_NEU().trimmed().isEmpty());
}

void WDTAPROJEKTNEU::BUTTONSHOW()
{
    const bool last = mStep == tables::kLastNewProjectStep;
    mPB_WEITER->setVisible(!last);
    EDITCHANGE(mSLE_NEU);
    mPB_BACK->setEnabled(mStep > tables::kFirstNewProjectStep);
    mPB_SUCHEN->setVisible(tables::isFolderStep(mStep));
    mPB_FERTIG->setVisible(last);
}

void WDTAPROJEKTNEU::REFRESHINFOTEXT()
{
    const tables::NewProjectStep &step = tables::newProjectStep(mStep);
    mGB_PROJEKTNEU->setTitle(step.caption);
    mFT_INFO->setText(step.info);
}

bool WDTAPROJEKTNEU::MAKEPROJEKTPATHS()
{
    for (const char16_t *field : kCreateOrder) {
        const QString folder = mServer->FieldGetTrim(field);
        if (!tables::makeFolderPath(folder)) {
            warn(this, QStringLiteral("Ich konnte das Verzeichnis ") + folder
                           + QStringLiteral(" nicht anlegen!\r\nDas Projekt wurde nicht angelegt."));
            return false;
        }
    }
    return true;
}

void WDTAPROJEKTNEU::WRITEPROJEKTINI()
{
    IniFileSpec ini(NORMALIZEDIRPATH(heldFolder(u"Z_PFAD")) + QStringLiteral("PROJEKT.INI"));
    const QString general = QStringLiteral("ALLGEMEIN");
    ini.WriteString(general, QStringLiteral("Name"), held(1));
    ini.WriteInt(general, QStringLiteral("Nummer"), mServer ? mServer->FieldGet(u"P_NR").toInt() : 0);
    const struct
    {
        const char16_t *key;
        const char16_t *field;
    } folders[] = {{u"Zeichnungen", u"Z_PFAD"}, {u"Sachdaten", u"S_PFAD"}, {u"Texte", u"T_PFAD"},
                   {u"Raster", u"R_PFAD"},      {u"Tabellen", u"K_PFAD"},  {u"Multimedia", u"M_PFAD"}};
    for (const auto &folder : folders)
        ini.WriteString(QStringLiteral("VERZEICHNISSE"), QString::fromUtf16(folder.key),
                        NORMALIZEDIRPATH(heldFolder(folder.field)));
}

void WDTAPROJEKTNEU::DESTROY()
{
    closeServer();
}

void WDTAPROJEKTNEU::reject()
{
    PB_ABBRUCH();
}

void WDTAPROJEKTNEU::done(int result)
{
    WDTAPROJEKTNEU_FRM::done(result);
    deleteLater();
}

QString WDTAPROJEKTNEU::heldFolder(QStringView field) const
{
    for (int step = tables::kFirstNewProjectStep; step <= tables::kLastNewProjectStep; ++step) {
        if (tables::isFolderStep(step) && tables::newProjectStep(step).field == field)
            return mHeld.at(std::size_t(step - 1));
    }
    return {};
}

// The drawings folder proposed for a new name: below the base folder of new
// projects that the options keep, else on the drive current at start.
QString WDTAPROJEKTNEU::drawingsProposal(const QString &name) const
{
    const QString base = kv::registryReadString(kv::RegRoot::CurrentUser, options::kExtrasKey, options::kProjectFolder);
    return (base.isEmpty() ? globals().gcStartDrive : base) + name + QStringLiteral("\\CAD");
}

void WDTAPROJEKTNEU::showStepControls(bool folderSteps)
{
    mFT_INFO->setVisible(folderSteps);
    mSLE_NEU->setVisible(folderSteps);
    mPB_SUCHEN->setVisible(folderSteps);
    mMLE_INFO->setVisible(!folderSteps);
}

// Whether the register has a project of that whole name (without regard to
// case); when it has, the user is told to choose another.
bool WDTAPROJEKTNEU::refusesTakenName(const QString &name)
{
    if (!mServer->SeekProject(name))
        return false;
    warn(this, QStringLiteral("Das Projekt >") + name
                   + QStringLiteral("< existiert bereits! Wählen Sie im Menü 'Projekt öffnen' oder geben ")
                   + QStringLiteral("Sie einen anderen Projektnamen ein!"));
    return true;
}

// Whether the name (step 1) or a folder as it will be stored is longer than
// its field holds; when it is, the user is told which field and its limit.
bool WDTAPROJEKTNEU::refusesLongValue(int step, const QString &value)
{
    const std::optional<tables::FieldOverflow> overflow =
        tables::fieldOverflow(*mServer, tables::newProjectStep(step).field, value);
    if (!overflow)
        return false;
    const QString why = tables::fieldOverflowText(*overflow);
    warn(this, step == 1 ? QStringLiteral("Der Projektname ist zu lang: ") + why
                               + QStringLiteral(".\r\nBitte geben Sie einen kürzeren Namen ein!")
                         : QStringLiteral("Das ") + tables::newProjectStep(step).caption + QStringLiteral(" ist zu lang: ")
                               + why + QStringLiteral(".\r\nBitte geben Sie ein kürzeres Verzeichnis an!"));
    return true;
}

// Appends the record, creates its folders and commits; when a folder cannot
// be had or the table refuses, the append is dropped and nothing is written.
bool WDTAPROJEKTNEU::writeProject()
{
    try {
        mServer->Append();
        putProject();
        if (MAKEPROJEKTPATHS()) {
            mServer->Commit();
            return true;
        }
    } catch (const kv::Error &) {
        // The error handler has shown it; the record stays unwritten.
    }
    kv::recover([this] { mServer->refresh(); });
    return false;
}

void WDTAPROJEKTNEU::putProject()
{
    const QDateTime now = kv::Clock::instance().currentDateTime();
    const QString time = now.time().toString(QStringLiteral("hh:mm:ss"));
    mServer->FieldPut(u"P_NAME", held(1));
    mServer->FieldPut(u"P_NR", newProjectNumber());
    for (const char16_t *field : kPutOrder)
        mServer->FieldPut(field, NORMALIZEDIRPATH(heldFolder(field)));
    mServer->FieldPut(u"ERZEUGER", tables::projectCreator(*mServer));
    // The memo keeps Windows line ends, as the installations that share it write them.
    mServer->FieldPut(u"INFO", QString(held(tables::kLastNewProjectStep)).replace(u'\n', QStringLiteral("\r\n")));
    mServer->FieldPut(u"FIRSTTIME", time);
    mServer->FieldPut(u"FIRSTWRITE", now.date());
    mServer->FieldPut(u"LASTTIME", time);
    mServer->FieldPut(u"LASTWRITE", now.date());
}

void WDTAPROJEKTNEU::closeServer()
{
    if (!mServer)
        return;
    kv::recover([this] { mServer->Close(); });
    mServer.reset();
}
