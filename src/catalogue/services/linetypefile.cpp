/*
 * Reads the names from CAD line-type files and decides which files suit the drawing units.
 * readLineTypeFile bounds and reads the file, then hands its bytes to lineTypeNames. lineTypeNames
 * splits the lines itself and decodes each name.
 */
#include "catalogue/services/linetypefile.h"

#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/regularfile.h"

namespace catalogue {

QStringList lineTypeNames(QByteArrayView content)
{
    QStringList names;
    qsizetype start = 0;
    // Splits on LF and strips one CR before it, so "*DASH,x\r\n" and "*DASH,x\n" give the same
    // line. A last line without LF ends at the content's end.
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView line = content.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('*')) {
            // The comma cannot be at index 0 after "*", so the test only asks whether one exists;
            // "*,x" gives comma 1 and appends an empty name.
            if (const qsizetype comma = line.indexOf(','); comma > 0)
                names.append(kv::decode(line.sliced(1, comma - 1)));
        }
        start = end + 1;
    }
    return names;
}

bool isLineTypeFileForUnits(const QString &fileName, bool metric)
{
    const QString name = kv::upper(fileName);
    // "ACADISO.LIN" does not contain "ACAD.LIN", so each test touches only its own family of
    // files; any other name passes in both units.
    if (name.contains(QLatin1String("ACADISO.LIN")) && !metric)
        return false;
    if (name.contains(QLatin1String("ACAD.LIN")) && metric)
        return false;
    return true;
}

std::optional<QStringList> readLineTypeFile(const QString &windowsPath, QString *why)
{
    QByteArray content;
    QString reason;
    switch (winpath::readRegularFile(windowsPath, kLineTypeFileBytes, content)) {
    case winpath::ReadOutcome::Read:
        return lineTypeNames(content);
    case winpath::ReadOutcome::CannotOpen:
        reason = QStringLiteral("Die Linientypdatei %1 lässt sich nicht öffnen.").arg(windowsPath);
        break;
    case winpath::ReadOutcome::NotAFile:
        reason = QStringLiteral("%1 ist keine Linientypdatei.").arg(windowsPath);
        break;
    case winpath::ReadOutcome::TooLarge:
        // Shifting by 20 turns bytes into whole megabytes: 4 * 1024 * 1024 >> 20 is 4.
        reason = QStringLiteral("Die Linientypdatei %1 ist größer als %2 MB.").arg(windowsPath).arg(kLineTypeFileBytes >> 20);
        break;
    case winpath::ReadOutcome::CannotRead:
        reason = QStringLiteral("Die Linientypdatei %1 lässt sich nicht lesen.").arg(windowsPath);
        break;
    }
    // The reason reaches only a caller that passes why.
    if (why)
        *why = reason;
    return std::nullopt;
}

} // namespace catalogue
