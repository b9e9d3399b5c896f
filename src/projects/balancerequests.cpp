#include "projects/balancerequests.h"

#include "projects/createobjektdb.h"
#include "projects/projectstrace.h"

#include "balances/services/balancetablefile.h"
#include "balances/services/flserver.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "frame/settings/logging.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace projects {

namespace {

// The width of OBJ_ID: a longer id, stored cut, would never be found again.
constexpr int kObjIdWidth = 10;

QString textOf(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

// One file-name part: nothing that leaves the folder or names a drive.
bool isFileNamePart(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        if (c == u'\\' || c == u'/' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A client's text for the log: control characters would break its line.
QString loggable(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return text;
}

} // namespace

BalanceRequests::BalanceRequests(QWidget *window, std::function<QString()> attributeFolder,
                                 std::function<void(const QString &)> showStatus)
    : mWindow(window)
    , mAttributeFolder(std::move(attributeFolder))
    , mShowStatus(std::move(showStatus))
{
}

BalanceRequests::~BalanceRequests() = default;

bool BalanceRequests::acceptedName(const QString &request, const QString &name, const QString &kind)
{
    if (balances::isBalanceKind(kind) && isFileNamePart(name))
        return true;
    LOGGING(QStringLiteral("ActiveX-Anfrage %1 abgelehnt: keine Bilanztabelle \"%2_%3\"")
                .arg(request, loggable(kind), loggable(name)));
    return false;
}

bool BalanceRequests::openTable(const QString &base)
{
    closeTable();
    try {
        mTable = std::make_unique<FLSERVER>(base);
    } catch (const kv::Error &error) {
        // The error handler has reported it; the requests go on without a table.
        qCDebug(lcProjects).noquote() << "balance table" << base << "not opened:" << error.description();
        mTable.reset();
    }
    return mTable != nullptr;
}

void BalanceRequests::closeTable()
{
    if (!mTable)
        return;
    try {
        mTable->Close();
    } catch (const kv::Error &error) {
        qCDebug(lcProjects).noquote() << "balance table not closed cleanly:" << error.description();
    }
    mTable.reset();
}

QVariant BalanceRequests::CREATEDB(const QVariant &name, const QVariant &decimals, const QVariant &kind)
{
    const QString drawing = textOf(name);
    const QString type = textOf(kind);
    LOGGING(QStringLiteral("ActiveX-Anfrage: CreateDB ") + loggable(drawing + u' ' + type));
    mToldNoTable = false;
    // The client is done with the table it had: its next rows must not go
    // there, and an own table left open would refuse the new one.
    closeTable();
    if (!acceptedName(QStringLiteral("CreateDB"), drawing.trimmed(), type.trimmed()))
        return QStringLiteral("0");
    // The viewer holds the drawing's tables open; only "FL" in capitals ends it.
    if (type.trimmed() == u"FL" && mViewer)
        QMetaObject::invokeMethod(mViewer, "DESTROY");
    const QString folder = mAttributeFolder();
    if (CREATEOBJEKTDB(drawing, textOf(decimals), type, folder, mShowStatus))
        openTable(balances::balanceTableBase(folder, type, drawing));
    if (!mDesignations)
        mDesignations = std::make_unique<dbFestsetz>();
    return mTable ? QStringLiteral("1") : QStringLiteral("0");
}

QVariant BalanceRequests::OPENDB(const QVariant &name, const QVariant &kind)
{
    const QString drawing = textOf(name);
    const QString type = textOf(kind);
    LOGGING(QStringLiteral("ActiveX-Anfrage: OpenDB ") + loggable(drawing + u' ' + type));
    mToldNoTable = false;
    if (!acceptedName(QStringLiteral("OpenDB"), drawing, type))
        return QStringLiteral("0");
    // The client's spelling stays; the path lookup ignores case.
    const QString base = mAttributeFolder() + type + u'_' + drawing;
    if (!winpath::Environment::instance().isFile(base + QStringLiteral(".DBF"))) {
        kv::ui().messages->show({.text = QStringLiteral("Datei ") + type + u'_' + drawing + QStringLiteral(" nicht gefunden!"),
                                 .caption = QStringLiteral("Achtung"),
                                 .icon = kv::MessageIcon::Warning});
        return QStringLiteral("0");
    }
    return openTable(base) ? QStringLiteral("1") : QStringLiteral("0");
}

QVariant BalanceRequests::GOTOPDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: GoTopDB"));
    if (!mTable)
        return QStringLiteral("0");
    mTable->goTop();
    return QStringLiteral("1");
}

QVariant BalanceRequests::SKIPDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: SkipDB "));
    if (mTable)
        mTable->skip();
    return {};
}

QVariant BalanceRequests::NEXTCODEDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: NextCodeDB"));
    if (!mTable)
        return QString();
    const QVariant code = mTable->value(u"CODE_NR");
    while (!mTable->isEof() && mTable->value(u"CODE_NR") == code)
        mTable->skip();
    return mTable->isEof() ? QString() : mTable->valueTrimmed(u"CODE_NR").toString();
}

QVariant BalanceRequests::FIELDGETDB(const QVariant &field)
{
    if (!mTable)
        return {};
    const int pos = mTable->fieldPos(textOf(field).trimmed());
    if (pos <= 0)
        return {};
    const QVariant value = mTable->value(pos);
    return value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value;
}

QVariant BalanceRequests::catalogueValue(const QString &code, int n)
{
    if (!mDesignations || !mDesignations->Used())
        return 0;
    if (code.trimmed().isEmpty() || !catalogue::seekKey(*mDesignations, code))
        return -1;
    const QString field = QStringLiteral("WERT%1").arg(n);
    return mDesignations->fieldPos(field) > 0 ? mDesignations->value(field) : QVariant(0);
}

QVariant BalanceRequests::WRITEDB(const QVariant &code, const QVariant &text, const QVariant &size,
                                  const QVariant &objId, const QVariant &typus, const QVariant &anzahl,
                                  const QVariant &wert1, const QVariant &wert2, const QVariant &wert3)
{
    const QString key = textOf(code);
    const QString id = textOf(objId);
    LOGGING(QStringLiteral("ActiveX-Anfrage: WriteDB ") + loggable(key + u' ' + textOf(text) + u' ' + id));
    if (!mTable) {
        // One box per drawing, not one per object.
        if (mToldNoTable) {
            LOGGING(QStringLiteral("Datenbank nicht geöffnet! WriteDB ") + loggable(id) + QStringLiteral(" nicht geschrieben"));
        } else {
            mToldNoTable = true;
            kv::ui().messages->show({.text = QStringLiteral("Datenbank nicht geöffnet!"),
                                     .caption = QStringLiteral("Write"),
                                     .icon = kv::MessageIcon::Warning});
        }
        return QStringLiteral("0");
    }
    if (id.size() > kObjIdWidth) {
        LOGGING(QStringLiteral("ActiveX-Anfrage WriteDB abgelehnt: OBJ_ID \"%1\" ist länger als %2 Zeichen")
                    .arg(loggable(id))
                    .arg(kObjIdWidth));
        return QStringLiteral("0");
    }
    mTable->orders().setOrder(QStringLiteral("OBJ_ID"));
    if (!mTable->orders().seek(kv::upper(id).leftJustified(kObjIdWidth), xbase::SeekMode::Exact))
        mTable->append();
    mTable->setValue(u"CODE_NR", key);
    mTable->setValue(u"BEZEICHN", textOf(text));
    mTable->setValue(u"FLAECHE", size.isValid() ? size : QVariant(0));
    mTable->setValue(u"OBJ_ID", id);
    const QVariant *given[] = {&wert1, &wert2, &wert3};
    for (int n = 1; n <= 3; ++n) {
        const QVariant &wert = *given[n - 1];
        mTable->setValue(QStringLiteral("WERT%1").arg(n), wert.isValid() ? wert : catalogueValue(key, n));
    }
    mTable->setValue(u"TYPUS", textOf(typus));
    mTable->setValue(u"ANZAHL", anzahl.isValid() ? anzahl : QVariant(0));
    mTable->save();
    mTable->orders().setOrder(QStringLiteral("CODE_NR"));
    return QStringLiteral("1");
}

QVariant BalanceRequests::NUMDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: NumDB()"));
    if (!mTable)
        return 0;
    int number = 0;
    for (mTable->goTop(); !mTable->isEof(); mTable->skip()) {
        mTable->setValue(u"LFD_NUM", ++number);
        mTable->save();
    }
    return number;
}

QVariant BalanceRequests::GETHANDLE()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: GetHandle()"));
    return mTable ? mTable->valueTrimmed(u"OBJ_ID").toString() : QString();
}

QVariant BalanceRequests::GETLFDNUM()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: GetLfdNum()"));
    return mTable ? mTable->value(u"LFD_NUM").toInt() : 0;
}

QVariant BalanceRequests::CLOSEDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: CloseDB "));
    mToldNoTable = false;
    const bool wasOpen = mTable != nullptr;
    closeTable();
    if (mDesignations) {
        mDesignations->Close();
        mDesignations.reset();
    }
    return wasOpen ? QStringLiteral("1") : QStringLiteral("0");
}

void BalanceRequests::windowDestroyed()
{
    closeTable();
    if (mExplorer)
        QMetaObject::invokeMethod(mExplorer, "ENDWINDOW");
    mExplorer = nullptr;
}

} // namespace projects
