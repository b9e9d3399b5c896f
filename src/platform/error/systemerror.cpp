#include "platform/error/systemerror.h"

#include <cerrno>

namespace kv {

QString systemErrorText(int code)
{
    switch (code) {
    case EPERM:
        return QStringLiteral("Der Vorgang ist nicht erlaubt");
    case EACCES:
        return QStringLiteral("Zugriff verweigert");
    case ENOENT:
        return QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden");
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei");
    case EDQUOT:
        return QStringLiteral("Der zugeteilte Speicherplatz ist aufgebraucht");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case EEXIST:
        return QStringLiteral("Die Datei ist bereits vorhanden");
    case EISDIR:
        return QStringLiteral("Der Name bezeichnet einen Ordner");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case ENOTEMPTY:
        return QStringLiteral("Der Ordner ist nicht leer");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler");
    case EXDEV:
        return QStringLiteral("Die Dateien liegen auf verschiedenen Datenträgern");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt");
    case EAGAIN:
        return QStringLiteral("Die Datei ist gesperrt");
    case ENOLCK:
        return QStringLiteral("Der Datenträger kann die Datei nicht sperren");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß");
    case EMLINK:
        return QStringLiteral("Die Datei hat zu viele Verknüpfungen");
    case ELOOP:
        return QStringLiteral("Der Pfad hat zu viele symbolische Verknüpfungen");
    case EOPNOTSUPP:
    case ENOSYS:
        return QStringLiteral("Das Dateisystem unterstützt den Vorgang nicht");
    case ESTALE:
        return QStringLiteral("Die Netzwerkdatei ist nicht mehr erreichbar");
    case ENOMEM:
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    case EINVAL:
        return QStringLiteral("Ungültiger Aufruf");
    case EINTR:
        return QStringLiteral("Der Vorgang wurde unterbrochen");
    default:
        return QStringLiteral("Systemfehler %1").arg(code);
    }
}

} // namespace kv
