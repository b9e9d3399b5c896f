#include "frame/start/provisional_explorer.h"

#include "frame/kv/debug.h"
#include "frame/kv/dialogunits.h"
#include "frame/kv/mydir.h"
#include "frame/kv/mylistview.h"
#include "frame/kv/registryaccess.h"
#include "frame/resources/kvicon.h"
#include "frame/settings/registrykeys.h"
#include "frame/myshellwindow.h"
#include "frame/windowclasses.h"

#include "tables/pm_db.h"

#include "platform/error/error.h"
#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <array>

namespace {

constexpr int kSymbolRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

// One data folder of a project: its tree text, symbol prefix, folder field,
// file pattern (a mask, or the registry value naming one) and pictures.
struct DataFolder
{
    const char16_t *text;
    const char16_t *symbol;
    const char16_t *field;
    const char16_t *mask;          // fixed mask; empty: the registry value named text
    const char *closedIcon;
    const char *openIcon;
    const char *fileIcon;
};

constexpr std::array kFolders{
    DataFolder{u"Zeichnungen", u"ZEICHNUNGEN", u"Z_PFAD", u"*.DWG", "ICOZEICHNUNGENGESCHLOSSEN",
               "ICOZEICHNUNGENOFFEN", "ICOZEICHNUNG"},
    DataFolder{u"Rasterdaten", u"RASTER", u"R_PFAD", u"", "ICORASTERGESCHLOSSEN", "ICORASTEROFFEN", "ICORASTER"},
    DataFolder{u"Sachdaten", u"SACHDATEN", u"S_PFAD", u"", "ICOSACHDATGESCHLOSSEN", "ICOSACHDATOFFEN", "ICOSACHDAT"},
    DataFolder{u"Texte", u"TEXTE", u"T_PFAD", u"", "ICOTEXTEGESCHLOSSEN", "ICOTEXTEOFFEN", "ICOTEXTE"},
    DataFolder{u"Tabellen", u"TABELLEN", u"K_PFAD", u"", "ICOTABELLENGESCHLOSSEN", "ICOTABELLENOFFEN",
               "ICOTABELLEN"},
    DataFolder{u"Multimedia", u"MULTIMEDIA", u"M_PFAD", u"", "ICOMMGESCHLOSSEN", "ICOMMOFFEN", "ICOMM"},
};

// A tree picture: the closed form, and the open form while selected.
QIcon treeIcon(const char *closed, const char *open)
{
    QIcon icon;
    for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
        icon.addPixmap(KvIcon(QString::fromLatin1(closed)).icon().pixmap(size), QIcon::Normal);
        icon.addPixmap(KvIcon(QString::fromLatin1(open)).icon().pixmap(size), QIcon::Selected);
    }
    return icon;
}

QIcon listIcon(const char *name)
{
    return KvIcon(QString::fromLatin1(name)).icon();
}

// Whether a Windows-form folder exists (what changing into it would tell).
bool folderExists(const QString &path)
{
    try {
        return !path.isEmpty() && winpath::Environment::instance().isDir(path);
    } catch (const kv::Error &) {
        return false;
    }
}

QString fieldText(const PM_DB &server, QStringView field)
{
    const QVariant value = server.FieldGet(field);
    if (value.typeId() == QMetaType::QDate)
        return kv::formatGermanDate(value.toDate());
    return value.toString().trimmed();
}

QTreeWidgetItem *newItem(const QString &text, const QString &symbol, const QString &value)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kSymbolRole, symbol);
    item->setData(0, kValueRole, value);
    return item;
}

const DataFolder *folderOfText(const QString &text)
{
    for (const DataFolder &folder : kFolders) {
        if (text == QStringView(folder.text))
            return &folder;
    }
    return nullptr;
}

} // namespace

PROJEKTEXPLORER::PROJEKTEXPLORER(QWidget *owner)
    : MyExplorer(owner, true)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
{
    setWindowTitle(QStringLiteral("Projekt-Explorer"));
    setWindowIcon(KvIcon(QStringLiteral("ICOPM_EXPLORER")).icon());
    resize(kv::DialogUnits(font()).size(420, 220));
    SetPaneSize(QSize(qRound(width() / 3.0), height()), kTreePane);
    TreeViewLabel()->setText(QStringLiteral("Projekte"));
    ListViewLabel()->setText(QStringLiteral("Inhalt"));
    TreeView()->setIconSize(QSize(16, 16));
    ListView()->setIconSize(QSize(16, 16));
    ListView()->setRootIsDecorated(false);

    OPENSERVER();
    BUILDTREEVIEWITEMS();
    BUILDLISTVIEWCOLUMNS();
    TreeView()->setCurrentItem(TreeView()->topLevelItem(0));
    TreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AUTOSIZE();
}

PROJEKTEXPLORER::~PROJEKTEXPLORER()
{
    closeServer();
}

void PROJEKTEXPLORER::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("PROJEKTEXPLORER"),
                                         [](QWidget *owner) { return new PROJEKTEXPLORER(owner); });
}

void PROJEKTEXPLORER::OPENSERVER()
{
    closeServer();
    try {
        mServer = new PM_DB(QStringLiteral("PROJEKTE"), true, false, QStringLiteral("DBFCDX"), this);
    } catch (const kv::Error &error) {
        // The error handler has reported it; the explorer stays empty.
        qCDebug(kv::lcKv).noquote() << "project explorer without project table:" << error.toString();
    }
}

void PROJEKTEXPLORER::closeServer()
{
    if (!mServer)
        return;
    try {
        mServer->Close();
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << "project table not closed cleanly:" << error.toString();
    }
    delete mServer.data();
}

void PROJEKTEXPLORER::BUILDTREEVIEWITEMS()
{
    QTreeWidget *tree = TreeView();
    tree->clear();
    QTreeWidgetItem *root = newItem(kRootText, QStringLiteral("PROJEKT"), kRootText);
    QFont bold = tree->font();
    bold.setBold(true);
    root->setFont(0, bold);
    tree->addTopLevelItem(root);

    if (mServer) {
        for (mServer->goTop(); !mServer->isEof(); mServer->skip()) {
            // A project whose drawings folder is gone is left out here; the
            // register's explorer asks whether to remove it.
            if (!folderExists(mServer->FieldGetTrim(u"Z_PFAD")))
                continue;
            const QString name = mServer->FieldGetTrim(u"P_NAME");
            const QString number = QString::number(mServer->FieldGet(u"P_NR").toLongLong());
            const QString recNo = QString::number(mServer->recNo());
            QTreeWidgetItem *project = newItem(name, QStringLiteral("P_") + number, name);
            project->setIcon(0, treeIcon("ICOPROJEKTCLOSED", "ICOPROJEKTOPEN"));
            root->addChild(project);
            for (const DataFolder &folder : kFolders) {
                QTreeWidgetItem *item = newItem(QString::fromUtf16(folder.text),
                                                QString::fromUtf16(folder.symbol) + recNo, name);
                item->setIcon(0, treeIcon(folder.closedIcon, folder.openIcon));
                project->addChild(item);
            }
        }
    }
    root->setExpanded(true);
}

void PROJEKTEXPLORER::BUILDLISTVIEWCOLUMNS()
{
    MyListView *list = ListView();
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Größe"), QStringLiteral("Geändert am"),
                           QStringLiteral("Geändert um"), QString()});
    for (int column : {1, 2, 3})
        list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    list->SaveCaption();
}

void PROJEKTEXPLORER::BUILDLISTVIEWITEMS(const QString &kind, const QString &folderText)
{
    MyListView *list = ListView();
    list->clear();
    list->RestoreCaption();
    auto addEntry = [list](const QIcon &icon, const QStringList &columns) {
        auto *entry = new QTreeWidgetItem(columns);
        entry->setIcon(0, icon);
        for (int column : {1, 2, 3})
            entry->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        list->addTopLevelItem(entry);
    };

    if (kind == u"ROOT") {
        list->setColumnHidden(1, true);
        if (!mServer)
            return;
        const qint64 kept = mServer->recNo();
        for (mServer->goTop(); !mServer->isEof(); mServer->skip()) {
            if (mServer->isDeleted() || !folderExists(mServer->FieldGetTrim(u"Z_PFAD")))
                continue;
            addEntry(listIcon("ICOPROJEKTCLOSED"), {mServer->FieldGetTrim(u"P_NAME"), QString(),
                                                    fieldText(*mServer, u"LASTWRITE"), fieldText(*mServer, u"LASTTIME")});
        }
        mServer->goTo(kept);
        return;
    }
    list->setColumnHidden(1, false);
    const DataFolder *folder = folderOfText(folderText);
    if (kind != u"SUBITEM" || !folder || !mServer || mServer->isEof())
        return;
    const QString mask = *folder->mask
        ? QString::fromUtf16(folder->mask)
        : RegistryReadString(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Dateityp"),
                             folderText);
    for (const winpath::DirEntry &file : MyDir(mServer->FieldGetTrim(folder->field) + mask)) {
        addEntry(listIcon(folder->fileIcon), {file.name, QString::number(file.size), kv::formatGermanDate(file.date),
                                              file.time.toString(QStringLiteral("HH:mm:ss"))});
    }
}

void PROJEKTEXPLORER::AUTOSIZE()
{
    MyListView *list = ListView();
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
}

void PROJEKTEXPLORER::TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    MyExplorer::TreeViewSelectionChanged(current, previous);
    if (!current)
        return;
    const QString symbol = current->data(0, kSymbolRole).toString();
    if (current->data(0, kValueRole).toString() == kRootText) {
        BUILDLISTVIEWITEMS(QStringLiteral("ROOT"));
    } else if (kv::upper(symbol).contains(u"P_")) {
        mProjekt = current->text(0);
        if (mServer)
            mServer->SeekProject(mProjekt);
        BUILDLISTVIEWITEMS(QStringLiteral("PROJEKT"));
    } else if (QTreeWidgetItem *project = current->parent()) {
        mProjekt = project->text(0);
        if (mServer && mServer->SeekProject(mProjekt))
            BUILDLISTVIEWITEMS(QStringLiteral("SUBITEM"), current->text(0));
        else
            ListView()->clear();
    }
    AUTOSIZE();
}

void PROJEKTEXPLORER::closeEvent(QCloseEvent *event)
{
    closeServer();
    if (mShell && mShell->NPROJEKTLADEN() == this)
        mShell->NPROJEKTLADEN(nullptr);
    MyExplorer::closeEvent(event);
}
