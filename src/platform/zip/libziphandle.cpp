#include "platform/zip/libziphandle.h"

#include "platform/error/systemerror.h"

#include <zip.h>

namespace kv {

namespace {

QString zipCodeText(int code)
{
    switch (code) {
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("Archive über mehrere Datenträger werden nicht unterstützt");
    case ZIP_ER_RENAME:
        return QStringLiteral("Die temporäre Datei lässt sich nicht umbenennen");
    case ZIP_ER_CLOSE:
        return QStringLiteral("Die Datei lässt sich nicht schließen");
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
        return QStringLiteral("In der Datei lässt sich nicht positionieren");
    case ZIP_ER_READ:
        return QStringLiteral("Die Datei lässt sich nicht lesen");
    case ZIP_ER_WRITE:
        return QStringLiteral("Die Datei lässt sich nicht schreiben");
    case ZIP_ER_CRC:
        return QStringLiteral("Die Prüfsumme stimmt nicht");
    case ZIP_ER_ZIPCLOSED:
        return QStringLiteral("Das Archiv ist schon geschlossen");
    case ZIP_ER_NOENT:
        return QStringLiteral("Die Datei ist nicht vorhanden");
    case ZIP_ER_EXISTS:
        return QStringLiteral("Die Datei ist bereits vorhanden");
    case ZIP_ER_OPEN:
        return QStringLiteral("Die Datei lässt sich nicht öffnen");
    case ZIP_ER_TMPOPEN:
        return QStringLiteral("Die temporäre Datei lässt sich nicht anlegen");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("Die gepackten Daten sind beschädigt");
    case ZIP_ER_MEMORY:
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    case ZIP_ER_CHANGED:
        return QStringLiteral("Der Eintrag wurde geändert");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("Das Packverfahren wird nicht unterstützt");
    case ZIP_ER_EOF:
        return QStringLiteral("Die Datei endet zu früh");
    case ZIP_ER_INVAL:
        return QStringLiteral("Die ZIP-Bibliothek wurde mit einem ungültigen Wert aufgerufen");
    case ZIP_ER_NOZIP:
        return QStringLiteral("Die Datei ist kein ZIP-Archiv");
    case ZIP_ER_INTERNAL:
        return QStringLiteral("Interner Fehler der ZIP-Bibliothek");
    case ZIP_ER_INCONS:
        return QStringLiteral("Das Verzeichnis des Archivs passt nicht zu seinen Einträgen");
    case ZIP_ER_REMOVE:
        return QStringLiteral("Die Datei lässt sich nicht löschen");
    case ZIP_ER_DELETED:
        return QStringLiteral("Der Eintrag wurde gelöscht");
    case ZIP_ER_ENCRNOTSUPP:
        return QStringLiteral("Das Verschlüsselungsverfahren wird nicht unterstützt");
    case ZIP_ER_RDONLY:
        return QStringLiteral("Das Archiv ist schreibgeschützt");
    case ZIP_ER_NOPASSWD:
        return QStringLiteral("Die Datei ist verschlüsselt, und es ist kein Kennwort angegeben");
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("Das Kennwort ist falsch");
    case ZIP_ER_OPNOTSUPP:
        return QStringLiteral("Der Vorgang wird nicht unterstützt");
    case ZIP_ER_INUSE:
        return QStringLiteral("Das Archiv ist noch in Gebrauch");
    case ZIP_ER_CANCELLED:
        return QStringLiteral("Der Vorgang wurde abgebrochen");
#ifdef ZIP_ER_DATA_LENGTH
    case ZIP_ER_DATA_LENGTH:
        return QStringLiteral("Die Länge der Daten stimmt nicht");
#endif
#ifdef ZIP_ER_NOT_ALLOWED
    case ZIP_ER_NOT_ALLOWED:
        return QStringLiteral("Der Vorgang ist nicht erlaubt");
#endif
#ifdef ZIP_ER_TRUNCATED_ZIP
    case ZIP_ER_TRUNCATED_ZIP:
        return QStringLiteral("Das Archiv ist abgeschnitten");
#endif
    default:
        return QStringLiteral("Unbekannter Fehler der ZIP-Bibliothek (Nummer %1)").arg(code);
    }
}

} // namespace

void ZipDiscard::operator()(zip *archive) const
{
    zip_discard(archive);
}

QString libzipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = libzipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

QString libzipErrorText(const zip_error *error)
{
    const QString text = zipCodeText(zip_error_code_zip(error));
    const int system = zip_error_code_system(error);
    if (zip_error_system_type(error) != ZIP_ET_SYS || system == 0)
        return text;
    return text + QStringLiteral(" (") + systemErrorText(system) + u')';
}

} // namespace kv
