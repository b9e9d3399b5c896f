#include "balances/editor/wdtaflbildef.h"

#include "balances/editor/arealist.h"
#include "balances/editor/elementdeletion.h"
#include "balances/editor/mnuflbildef.h"
#include "balances/editor/schematreeitem.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/dbobjprof.h"

#include "frame/resources/resourceclasses.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"
#include "gui/storabletext.h"
#include "gui/waitpointer.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "tables/server/dbautoinc.h"
#include "xbase/fieldvalue.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <initializer_list>

namespace {

const QString kCaption = QStringLiteral("Flächenbilanz");

// The schema numbers the keys of the element table can hold.
constexpr int kLastSchemaNumber = 999;

// Runs an event's handling; a table error has gone to the error handler and
// ends here, so that it does not cross the event loop.
void guarded(const char *event, const std::function<void()> &handling)
{
    try {
        handling();
    } catch (const kv::Error &error) {
        debug(QStringLiteral("WDTAFLBILDEF:%1: %2").arg(QLatin1StringView(event), error.toString()));
    }
}

} // namespace

WDTAFLBILDEF::WDTAFLBILDEF(QWidget *owner)
    : WDTAFLBILDEF_FRM(owner)
    , mMenu(new MNUFLBILDEF(this))
{
    setWindowIcon(ICOFLBILGRUPPE().icon());
    balances::arealist::prepare(mLSTFLAECHEN);
    connect(mCMBSCHEMA->lineEdit(), &QLineEdit::textEdited, this,
            [this] { guarded("EDITCHANGE", [this] { EDITCHANGE(mCMBSCHEMA); }); });
    connect(mCMBSCHEMA, &QComboBox::activated, this,
            [this] { guarded("LISTBOXSELECT", [this] { LISTBOXSELECT(mCMBSCHEMA); }); });
    connect(mLSTFLAECHEN, &QListWidget::itemDoubleClicked, this,
            [this] { guarded("LISTBOXCLICK", [this] { LISTBOXCLICK(mLSTFLAECHEN); }); });
    connect(mTRVSCHEMA, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        guarded("TREEVIEWSELECTIONCHANGED", [&] { TREEVIEWSELECTIONCHANGED(current); });
    });
    connect(mTRVSCHEMA, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        guarded("TREEVIEWMOUSEBUTTONDOUBLECLICK", [&] { TREEVIEWMOUSEBUTTONDOUBLECLICK(item); });
    });
    connect(mTRVSCHEMA, &QWidget::customContextMenuRequested, this, &WDTAFLBILDEF::showContextMenu);

    {
        const kv::WaitPointer wait;
        mSchemas = new dbFlBil(this);
        mSchemas->orders().setOrder(QStringLiteral("FlBilN"));
        mElements = new dbFlBilDef(this);
        mDesignations = new dbFestsetz(GetCurrentProfile(true), true, this);
        if (mDesignations->Used())
            mDesignations->orders().setFilter(QStringLiteral("FLAECHE=1"));
        fillAreaList();
    }
    // A longer name would be cut by its field.
    mCMBSCHEMA->lineEdit()->setMaxLength(mSchemas->field(mSchemas->fieldPos(u"NAME")).length);
    FILLSCHEMATA();
    mPBNEU->setEnabled(false);
    selectSumNode();
}

WDTAFLBILDEF::~WDTAFLBILDEF()
{
    // The controls are deleted after this part of the window is gone; a tree
    // emptied as it goes still signals, and no handler may run then.
    for (QObject *control : std::initializer_list<QObject *>{mTRVSCHEMA, mLSTFLAECHEN, mCMBSCHEMA,
                                                             mCMBSCHEMA->lineEdit()})
        control->disconnect(this);
}

void WDTAFLBILDEF::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAFLBILDEF"),
                                         [](QWidget *owner) -> QWidget * { return new WDTAFLBILDEF(owner); });
}

void WDTAFLBILDEF::FILLSCHEMATA()
{
    const qint64 shown = mSchemas->recNo();
    mCMBSCHEMA->clear();
    mSchemas->orders().setOrder(QStringLiteral("FlBilN"));
    for (mSchemas->goTop(); !mSchemas->isEof(); mSchemas->skip())
        mCMBSCHEMA->addItem(mSchemas->FieldGetTrim(u"NAME"), mSchemas->FieldGet(u"BIL_NR"));
    mSchemas->goTo(shown);
    // The box shows the shown schema; without one it shows the first, which
    // then becomes the shown one.
    if (mSchemas->isEof())
        mSchemas->goTop();
    const QString name = kv::upper(mSchemas->FieldGetTrim(u"NAME"));
    int index = 0;
    for (int item = 0; item < mCMBSCHEMA->count(); ++item) {
        if (kv::upper(mCMBSCHEMA->itemText(item)).startsWith(name)) {
            index = item;
            break;
        }
    }
    mCMBSCHEMA->setCurrentIndex(mCMBSCHEMA->count() > 0 ? index : -1);
    BUILDTREEVIEWITEMS();
}

void WDTAFLBILDEF::BUILDTREEVIEWITEMS()
{
    clearTree();
    const int schema = shownSchema();
    const int order = mElements->orders().orderNumber();
    mElements->orders().setOrder(QStringLiteral("EBENE"));
    // Without any schema there is nothing to ask for: a sum node would belong to none.
    if (schema > 0) {
        if (mElements->orders().seek(dbFlBilDef::schemaKey(schema)))
            SHOWFLBILDEF(schema);
        else
            askSumNode(schema);
    }
    mElements->orders().setOrder(order);
    mElements->goTop();
}

void WDTAFLBILDEF::SHOWFLBILDEF(int schema)
{
    using namespace balances::schematree;
    const kv::WaitPointer wait;
    for (; !mElements->isEof() && mElements->FieldGet(u"BIL_NR").toInt() == schema; mElements->skip()) {
        const QString name = mElements->FieldGetTrim(u"NAME");
        const QString parent = kv::upper(mElements->FieldGetTrim(u"PARENTNAME"));
        const QString code = mElements->FieldGetTrim(u"CODE_NR");
        const int kind = mElements->FieldGet(u"ART").toInt();
        if (parent == u"ROOT") {
            mTRVSCHEMA->addTopLevelItem(makeItem(kv::upper(name), name, code, kGroupImage, true));
            continue;
        }
        QTreeWidgetItem *item = makeItem(kv::upper(name), name, code, kind + 1);
        // An area placed in the schema is no longer offered, by its key number.
        if (kind == 1)
            balances::arealist::removeCode(mLSTFLAECHEN, code);
        if (QTreeWidgetItem *parentItem = balances::schematree::find(mTRVSCHEMA, parent)) {
            parentItem->addChild(item);
        } else {
            // A parent that another workstation deleted meanwhile: the element
            // stays reachable, so that it can be removed.
            debug(QStringLiteral("WDTAFLBILDEF: Element %1 ohne Eltern %2").arg(name, parent));
            mTRVSCHEMA->addTopLevelItem(item);
        }
    }
}

void WDTAFLBILDEF::LISTBOXSELECT(QObject *control)
{
    if (control != mCMBSCHEMA)
        return;
    mSchemas->orders().setOrder(QStringLiteral("FlBilN"));
    mSchemas->orders().seek(kv::upper(mCMBSCHEMA->currentText()));
    clearTree();
    fillAreaList();
    const int schema = shownSchema();
    mElements->orders().setOrder(QStringLiteral("EBENE"));
    if (schema > 0 && mElements->orders().seek(dbFlBilDef::schemaKey(schema)))
        SHOWFLBILDEF(schema);
    // The name in the box is now the chosen schema's.
    mPBNEU->setEnabled(false);
}

void WDTAFLBILDEF::EDITCHANGE(QObject *control)
{
    if (control == mCMBSCHEMA)
        mPBNEU->setEnabled(!isExistingSchemaName(mCMBSCHEMA->currentText()));
}

void WDTAFLBILDEF::PBNEU()
{
    const QString name = mCMBSCHEMA->currentText();
    if (!kv::acceptStorableText(this, kCaption, QStringLiteral("Flächenbilanzschema"), name))
        return;
    // Another window may have made the schema since the name was typed.
    if (isExistingSchemaName(name)) {
        mPBNEU->setEnabled(false);
        warn(QStringLiteral("Das Flächenbilanzschema \"%1\" ist bereits vorhanden!").arg(name.trimmed()));
        return;
    }
    const int number = NewID(QStringLiteral("BIL_NR"));
    if (number > kLastSchemaNumber) {
        warn(QStringLiteral("Es können höchstens %1 Flächenbilanzschemata angelegt werden!\r\n"
                            "Das Flächenbilanzschema \"%2\" wurde nicht angelegt.")
                 .arg(kLastSchemaNumber)
                 .arg(name.trimmed()));
        return;
    }
    try {
        mSchemas->Append();
        mSchemas->FieldPut(u"NAME", name);
        mSchemas->FieldPut(u"BIL_NR", number);
        mSchemas->SaveRecord();
    } catch (const kv::Error &) {
        mSchemas->refresh();
        throw;
    }
    mPBNEU->setEnabled(false);
    fillAreaList();
    FILLSCHEMATA();
}

void WDTAFLBILDEF::PBLOESCHEN()
{
    const int schema = shownSchema();
    if (schema == 0)
        return;
    const kv::MessageAnswer answer = kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Wollen Sie das Flächenbilanzschema \r\n%1\r\nwirklich löschen?")
                     .arg(mSchemas->FieldGet(u"NAME").toString().trimmed()),
         .caption = QStringLiteral("Flächenbilanzschema löschen"),
         .icon = kv::MessageIcon::Warning,
         .buttons = kv::MessageButtons::YesNo,
         .defaultButton = kv::MessageAnswer::No});
    if (answer == kv::MessageAnswer::Yes) {
        const QString name = mSchemas->FieldGetTrim(u"NAME");
        bool complete = false;
        try {
            mSchemas->DeleteRecord();
            complete = balances::deleteSchemaElements(*mElements, schema);
        } catch (const kv::Error &error) {
            // The error handler has told the user; the window still shows the first schema.
            debug(QStringLiteral("WDTAFLBILDEF:PBLOESCHEN: %1").arg(error.toString()));
            complete = true;
        }
        if (!complete)
            warn(QStringLiteral("Einige Elemente des Flächenbilanzschemas \"%1\" konnten nicht gelöscht werden,\r\n"
                                "weil sie an anderer Stelle bearbeitet werden!")
                     .arg(name));
    }
    mSchemas->goTop();
    clearTree();
    fillAreaList();
    FILLSCHEMATA();
}

void WDTAFLBILDEF::PBABBRUCH()
{
    ENDWINDOW();
}

bool WDTAFLBILDEF::QUERYCLOSE()
{
    return true;
}

void WDTAFLBILDEF::closeEvent(QCloseEvent *event)
{
    WDTAFLBILDEF_FRM::closeEvent(event);
    if (!event->isAccepted())
        return;
    mSchemas->Close();
    mElements->Close();
    mDesignations->Close();
}

int WDTAFLBILDEF::shownSchema() const
{
    return mSchemas->isOpen() && !mSchemas->isEof() ? mSchemas->FieldGet(u"BIL_NR").toInt() : 0;
}

bool WDTAFLBILDEF::isExistingSchemaName(const QString &typed)
{
    // The seek leaves the shown schema where it was: its record is the one
    // every change of the tree is written for.
    const qint64 shown = mSchemas->recNo();
    mSchemas->orders().setOrder(QStringLiteral("FlBilN"));
    const bool existing = mSchemas->orders().seek(kv::upper(typed))
                          && kv::equalsNoCase(mSchemas->FieldGetTrim(u"NAME"), xbase::withoutTrailingBlanks(typed));
    mSchemas->goTo(shown);
    return existing;
}

void WDTAFLBILDEF::fillAreaList()
{
    const kv::WaitPointer wait;
    balances::arealist::fill(mLSTFLAECHEN, *mDesignations);
}

void WDTAFLBILDEF::clearTree()
{
    mTRVSCHEMA->clear();
}

void WDTAFLBILDEF::selectSumNode()
{
    if (QTreeWidgetItem *sumNode = mTRVSCHEMA->topLevelItem(0)) {
        EXPANDCOLLAPSEALLCHILDS(true, sumNode);
        mTRVSCHEMA->setCurrentItem(sumNode);
    }
}

void WDTAFLBILDEF::warn(const QString &text)
{
    kv::ui().messages->show({.owner = this, .text = text, .caption = kCaption, .icon = kv::MessageIcon::Warning});
}

void WDTAFLBILDEF::showContextMenu(const QPoint &position)
{
    if (QMenu *menu = mMenu->contextMenu())
        menu->popup(mTRVSCHEMA->viewport()->mapToGlobal(position));
}
