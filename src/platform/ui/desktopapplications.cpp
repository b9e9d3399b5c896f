#include "platform/ui/desktopapplications.h"

#include "platform/ui/uilog.h"

// GIO names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <unistd.h>

#include <memory>

namespace kv {

namespace {

struct GFreeDeleter
{
    void operator()(void *memory) const { g_free(memory); }
};

struct GObjectDeleter
{
    void operator()(void *object) const { g_object_unref(object); }
};

// The field codes a desktop entry's command line may hold; the deprecated ones
// are dropped as well.
constexpr QStringView kFieldCodes = u"fFuUdDnNickvm";

// Runs in the started application's process before its program: it starts in
// the folder asked for (chdir is safe between fork and exec).
void enterFolder(gpointer folder)
{
    if (::chdir(static_cast<const char *>(folder)) != 0)
        ::_exit(127);
}

} // namespace

QStringList withoutFieldCodes(const QStringList &arguments)
{
    QStringList command;
    for (const QString &argument : arguments) {
        QString kept;
        bool hadCode = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument.at(i) != u'%' || i + 1 == argument.size()) {
                kept.append(argument.at(i));
                continue;
            }
            const QChar code = argument.at(++i);
            if (code == u'%')
                kept.append(u'%');
            else if (kFieldCodes.contains(code))
                hadCode = true;
            else
                kept.append(u'%').append(code); // not a field code: left as written
        }
        if (!kept.isEmpty() || !hadCode)
            command.append(kept);
    }
    return command;
}

QStringList defaultApplicationCommand(const QString &fileName)
{
    const QByteArray name = fileName.toUtf8();
    gboolean uncertain = false;
    const std::unique_ptr<gchar, GFreeDeleter> type(g_content_type_guess(name.constData(), nullptr, 0, &uncertain));
    if (!type || uncertain) {
        qCDebug(lcUi) << "no type known for" << fileName;
        return {};
    }
    const std::unique_ptr<GAppInfo, GObjectDeleter> application(g_app_info_get_default_for_type(type.get(), false));
    const char *commandLine = application ? g_app_info_get_commandline(application.get()) : nullptr;
    if (!commandLine) {
        qCDebug(lcUi) << "no application for" << fileName << "of type" << type.get();
        return {};
    }
    gint count = 0;
    gchar **parts = nullptr;
    if (!g_shell_parse_argv(commandLine, &count, &parts, nullptr)) {
        qCDebug(lcUi) << "command not understood:" << commandLine;
        return {};
    }
    QStringList arguments;
    for (gint i = 0; i < count; ++i)
        arguments.append(QString::fromUtf8(parts[i]));
    g_strfreev(parts);
    return withoutFieldCodes(arguments);
}

bool openWithDefaultApplication(const QString &hostPath, const QString &hostFolder)
{
    const std::unique_ptr<GFile, GObjectDeleter> file(g_file_new_for_path(hostPath.toUtf8().constData()));
    const std::unique_ptr<GFileInfo, GObjectDeleter> info(g_file_query_info(
        file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    const char *type = info ? g_file_info_get_content_type(info.get()) : nullptr;
    const std::unique_ptr<GAppInfo, GObjectDeleter> application(type ? g_app_info_get_default_for_type(type, false)
                                                                     : nullptr);
    if (!application || !G_IS_DESKTOP_APP_INFO(application.get())) {
        qCDebug(lcUi) << "no application for" << hostPath << "of type" << (type ? type : "?");
        return false;
    }
    const std::unique_ptr<gchar, GFreeDeleter> uri(g_file_get_uri(file.get()));
    GList uris{uri.get(), nullptr, nullptr};
    QByteArray folder = hostFolder.toUtf8();
    GError *error = nullptr;
    const bool launched = g_desktop_app_info_launch_uris_as_manager(
        G_DESKTOP_APP_INFO(application.get()), &uris, nullptr, G_SPAWN_SEARCH_PATH, enterFolder, folder.data(),
        nullptr, nullptr, &error);
    if (!launched) {
        qCDebug(lcUi) << "could not start the application for" << hostPath << ":" << (error ? error->message : "");
        g_clear_error(&error);
    }
    return launched;
}

} // namespace kv
