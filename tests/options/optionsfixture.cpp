#include "optionsfixture.h"

#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "platform/text/codepage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace optionstest {

QString ticked(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString stored(const char *name)
{
    const QString value = QString::fromUtf8(name);
    return RegistryValueExists(kCurrentUser, kExtras, value) ? RegistryReadString(kCurrentUser, kExtras, value)
                                                             : QStringLiteral("-");
}

QStringList stored(std::initializer_list<const char *> names)
{
    QStringList values;
    for (const char *name : names)
        values.append(stored(name));
    return values;
}

QString describe(const kv::FileRequest &request)
{
    QStringList filters;
    for (const kv::FileFilter &filter : request.filters)
        filters.append(filter.label + u' ' + filter.mask);
    return QStringList({request.title, filters.join(QStringLiteral(", ")), request.initialFolder, request.initialName})
        .join(QStringLiteral(" | "));
}

} // namespace optionstest

OptionsTest::OptionsTest()
    : fonts([](QWidget *, const QFont &) -> std::optional<QFont> {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    })
{
    ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unexpected dialog: " << qPrintable(call); });
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");
}

OptionsTest::~OptionsTest()
{
    globals().gcDBKPath.clear();
    globals().gcSYSPath.clear();
}

QTabWidget *OptionsTest::tabs(const WDLGEXTRAS &dialog) const
{
    return control<QTabWidget>(dialog, "TABSYSTEM");
}

bool OptionsTest::applyEnabled(const WDLGEXTRAS &dialog) const
{
    return control<QPushButton>(dialog, "PBSAVE")->isEnabled();
}

void OptionsTest::writeIni(const QString &text) const
{
    prefix.writeFile(optionstest::kIniFile, kv::encode(text));
}
