#include "acad/acadcall.h"

#include "acad/acadconnection.h"
#include "acad/acadretry.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

namespace {

// Release 15: a drawing of this very file that is open already becomes the
// active one; any other is opened. The full path decides, not the file name:
// a PLAN.DWG of another project's folder is another drawing.
void openByName(const kv::AutomationRef &app, const QVariant &file)
{
    const QString wanted = winpath::Environment::instance().absolute(file.toString());
    const kv::AutomationRef documents = app.getObject(QStringLiteral("Documents"));
    const int count = documents.get(QStringLiteral("Count")).toInt();
    for (int i = 1; i <= count; ++i) {
        const kv::AutomationRef document = documents.getObject(QStringLiteral("Item"), {i - 1});
        if (kv::equalsNoCase(document.get(QStringLiteral("FullName")).toString(), wanted)) {
            app.put(QStringLiteral("ActiveDocument"), document.toVariant());
            return;
        }
    }
    documents.call(QStringLiteral("Open"), {file});
}

} // namespace

QVariant ACADCALL(const QString &action, const QVariantList &args)
{
    const QString name = kv::upper(action);
    const QVariant argument = args.value(0);
    return acad::withRetry(acad::retryStart(), QVariant(), [&]() -> QVariant {
        const kv::AutomationRef &app = acad::connection().OACAD;
        if (name == u"QUIT")
            return app.call(QStringLiteral("Quit"));
        if (name == u"LISTARX")
            return app.call(QStringLiteral("ListArx"));
        if (name == u"LOADARX")
            return app.call(QStringLiteral("LoadArx"), {argument});
        if (name == u"UNLOADARX") {
            app.call(QStringLiteral("UnloadArx"), {argument});
            return {};
        }
        if (name == u"SAVEAS")
            return app.getObject(QStringLiteral("ActiveDocument")).call(QStringLiteral("SaveAs"), {argument});
        if (name == u"OPEN") {
            if (acad::currentRelease() == acad::Release::R15)
                openByName(app, argument);
            else
                app.getObject(QStringLiteral("ActiveDocument")).call(QStringLiteral("Open"), {argument});
            return {};
        }
        if (name == u"ZOOMEXTENTS")
            return app.getObject(QStringLiteral("ActiveDocument"))
                .getObject(QStringLiteral("ActiveViewport"))
                .call(QStringLiteral("ZoomExtents"));
        return {};
    });
}
