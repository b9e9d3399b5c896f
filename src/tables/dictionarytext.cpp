#include "tables/dictionarytext.h"

#include "platform/text/lettercase.h"

#include <QFile>

namespace tables {

namespace {

QString cellText(QStringView raw)
{
    const QStringView cell = raw.trimmed();
    if (cell.size() >= 2 && cell.startsWith(u'"') && cell.endsWith(u'"'))
        return cell.mid(1, cell.size() - 2).toString();
    return cell.toString();
}

} // namespace

QString DictionaryText::cell(const QStringList &row, const QString &column) const
{
    const qsizetype pos = columns.indexOf(kv::upper(column));
    return pos >= 0 && pos < row.size() ? row.at(pos) : QString();
}

std::optional<DictionaryText> DictionaryText::read(const QString &hostPath, QString *error)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("%1 lässt sich nicht lesen").arg(hostPath);
        return std::nullopt;
    }
    DictionaryText text;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QStringView line = QStringView(lines.at(number)).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList cells;
        for (QStringView raw : line.split(u'|'))
            cells.append(cellText(raw));
        if (text.columns.isEmpty()) {
            for (const QString &name : cells)
                text.columns.append(kv::upper(name));
            continue;
        }
        if (cells.size() != text.columns.size()) {
            if (error)
                *error = QStringLiteral("%1, Zeile %2: %3 Spalten statt %4")
                             .arg(hostPath)
                             .arg(number + 1)
                             .arg(cells.size())
                             .arg(text.columns.size());
            return std::nullopt;
        }
        text.rows.append(cells);
    }
    return text;
}

} // namespace tables
