#include "catalogue/profiles/templatetext.h"

#include "platform/winpath/prefix.h"

#include <QFile>

namespace catalogue {

namespace {

QString valueOf(QString cell)
{
    if (cell.size() >= 2 && cell.startsWith(u'"') && cell.endsWith(u'"'))
        cell = cell.mid(1, cell.size() - 2);
    return cell.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

} // namespace

std::optional<QList<TemplateRecord>> readTemplateText(const QString &hostPath, QString *error)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 lässt sich nicht lesen").arg(hostPath);
        return std::nullopt;
    }
    QList<TemplateRecord> records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString line = lines.at(number - 1).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        TemplateRecord record;
        for (const QString &cell : line.split(u'|')) {
            const qsizetype equals = cell.indexOf(u'=');
            const QString name = cell.left(equals).trimmed();
            if (equals < 0 || name.isEmpty()) {
                if (error)
                    *error = QStringLiteral("%1, Zeile %2: \"%3\" nennt kein Feld").arg(hostPath).arg(number).arg(cell.trimmed());
                return std::nullopt;
            }
            record.append({name, valueOf(cell.mid(equals + 1).trimmed())});
        }
        records.append(record);
    }
    return records;
}

QString templateTextFile()
{
    return kv::Prefix::shareDir() + QStringLiteral("/catalogue/ZANT.txt");
}

} // namespace catalogue
