#include "acad/acadhandle.h"

#include "acad/acadconnection.h"
#include "acad/acadgetprop.h"

#include "platform/automation/windowdirectory.h"

namespace {

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

} // namespace

quintptr ACADHANDLE()
{
    QVariant caption = ACADGETPROP(QStringLiteral("CAPTION"));
    if (!isText(caption))
        caption = acad::connection().gcAcadCaption;
    const QString title = isText(caption) ? caption.toString() : QString();
    if (title.isEmpty())
        return 0;
    return kv::WindowDirectory::instance().find(title);
}
