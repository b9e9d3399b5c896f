/*
 * Checks text against a table code page and turns the first character the code page cannot hold
 * into a German message. acceptStorableText shows that message in a warning box and tells whether
 * the text passed.
 */
#include "gui/storabletext.h"

#include "platform/ui/uiservices.h"

namespace kv {

namespace {

QString codePageName(kv::CodePage page)
{
    switch (page) {
    case kv::CodePage::Cp437: return QStringLiteral("DOS 437");
    case kv::CodePage::Cp850: return QStringLiteral("DOS 850");
    case kv::CodePage::Cp866: return QStringLiteral("DOS 866");
    case kv::CodePage::Cp1251: return QStringLiteral("Windows-1251");
    case kv::CodePage::Cp1252: break;
    }
    // Cp1252 and any value the switch does not name fall back to the Windows-1252 name.
    return QStringLiteral("Windows-1252");
}

} // namespace

QString unstorableText(const QString &label, const QString &text, kv::CodePage page)
{
    const std::optional<char32_t> character = kv::firstUnencodable(text, page);
    if (!character)
        return {};
    return QStringLiteral("Das Feld \"%1\" enthält das Zeichen \"%2\" (U+%3), das die Tabellen nicht speichern können.\r\n"
                          "Bitte ersetzen Sie es durch ein Zeichen des Zeichensatzes %4.")
        .arg(label, QString::fromUcs4(&*character, 1),
             QStringLiteral("%1").arg(quint32(*character), 4, 16, QLatin1Char('0')).toUpper(), codePageName(page));
}

bool acceptStorableText(QWidget *owner, const QString &caption, const QString &label, const QString &text,
                        kv::CodePage page)
{
    const QString why = unstorableText(label, text, page);
    // An empty message means the text fits, and no box is shown.
    if (why.isEmpty())
        return true;
    kv::ui().messages->show({.owner = owner, .text = why, .caption = caption, .icon = kv::MessageIcon::Warning});
    return false;
}

} // namespace kv
