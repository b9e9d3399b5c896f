#include "frame/help/helpaddress.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

namespace frame {

HelpAddress parseHelpAddress(const QString &address)
{
    const qsizetype type = address.lastIndexOf(u'>');
    if (type < 0 || type < address.lastIndexOf(u'\\'))
        return {address, {}};
    return {address.left(type), address.mid(type + 1)};
}

QString helpFileForm(const QString &file)
{
    const qsizetype dot = file.lastIndexOf(u'.');
    if (dot < 0 || dot < file.lastIndexOf(u'\\'))
        return {};
    const QString extension = kv::upper(QStringView(file).mid(dot));
    if (extension == u".CHM")
        return file.left(dot) + QStringLiteral(".QCH");
    if (extension == u".HLP")
        return file.left(dot) + QStringLiteral(".HTML");
    return {};
}

bool helpFileExists(const QString &file)
{
    const QString form = helpFileForm(file);
    return !form.isEmpty() && winpath::Environment::instance().isFile(form);
}

} // namespace frame
