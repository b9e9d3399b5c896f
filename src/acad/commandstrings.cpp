#include "acad/commandstrings.h"

#include "platform/text/codepage.h"
#include "platform/text/controlchars.h"

#include <QList>

#include <algorithm>

namespace acad::cmd {

namespace {

// Texts that several labels send (functions, not constants, so that they are
// ready for callers that build strings during static initialisation).
QString loadStartLsp() { return QStringLiteral("(vl-load-all \"start.lsp\") "); }
QString neu() { return QStringLiteral("(F:NEU) "); }

// Characters that end the input at the command line or start a LISP expression.
constexpr QStringView kKeyBreakers = u" ()\"';!";

// Characters of a LISP symbol besides letters and digits.
constexpr QStringView kSymbolMarks = u"_-:*";

// Blanks off both ends, as the catalogue's fields are trimmed; a line break
// stays, so that it is refused rather than dropped.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    return text.sliced(first, end - first);
}

// Why a value cannot stand anywhere in a command string: a control character
// (a line break is Enter to the CAD system) or a character Windows-1252 cannot
// carry. Empty when it can.
QString unfit(const QString &value)
{
    for (const char32_t codePoint : value.toUcs4()) {
        if (kv::isControl(codePoint))
            return QStringLiteral("Der Wert \"%1\" enthält ein Steuerzeichen.").arg(kv::shownBounded(value));
        if (!kv::isEncodable(codePoint))
            return QStringLiteral("Der Wert \"%1\" enthält das Zeichen \"%2\", das der Zeichensatz Windows-1252 nicht kennt.")
                .arg(kv::shownBounded(value), QString::fromUcs4(&codePoint, 1));
    }
    return {};
}

QString refusal(const QString &label, const QString &why)
{
    return QStringLiteral("AutoCAD-Befehl %1 nicht gesendet: %2").arg(label, why);
}

bool isLispSymbol(const QString &name)
{
    if (!name.isEmpty() && name.front().isDigit())
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](QChar ch) { return ch.isLetter() || ch.isDigit() || kSymbolMarks.contains(ch); });
}

// One labelled string, part by part; the first unfit value refuses it.
class Builder
{
public:
    explicit Builder(const QString &label)
        : mLabel(label)
    {
    }

    // A literal part, as it stands.
    Builder &literal(const QString &part)
    {
        mText += part;
        return *this;
    }

    // A value inside a LISP string.
    Builder &quoted(const QString &value)
    {
        const CommandText quoted = lispQuote(mLabel, value);
        if (quoted.isRefused())
            refuse(quoted.reason());
        mText += quoted.text();
        return *this;
    }

    // A command name outside quotes: one LISP symbol, or nothing.
    Builder &symbol(const QString &name)
    {
        if (const QString why = unfit(name); !why.isEmpty())
            refuse(refusal(mLabel, why));
        else if (!isLispSymbol(name))
            refuse(refusal(mLabel, QStringLiteral("\"%1\" ist kein Befehlsname.").arg(kv::shownBounded(name))));
        mText += name;
        return *this;
    }

    // A key number outside quotes: it must neither end the input nor start an expression.
    Builder &key(const QString &key)
    {
        if (key.isEmpty())
            refuse(refusal(mLabel, QStringLiteral("Die Schlüsselnummer ist leer.")));
        else if (const QString why = unfit(key); !why.isEmpty())
            refuse(refusal(mLabel, why));
        else if (std::any_of(key.begin(), key.end(), [](QChar ch) { return kKeyBreakers.contains(ch); }))
            refuse(refusal(mLabel, QStringLiteral("Die Schlüsselnummer \"%1\" enthält ein Leerzeichen oder eines der "
                                                  "Zeichen ( ) \" ' ; !.")
                                       .arg(kv::shownBounded(key))));
        mText += key;
        return *this;
    }

    CommandText result() const { return mReason.isEmpty() ? CommandText::built(mText) : CommandText::refused(mReason); }

private:
    void refuse(const QString &reason)
    {
        if (mReason.isEmpty())
            mReason = reason;
    }

    QString mLabel;
    QString mText;
    QString mReason;
};

CommandText designation(const QString &label, const QString &prefix, const QString &key)
{
    return Builder(label).literal(prefix).key(trimBlanks(key)).literal(QStringLiteral(" ")).result();
}

} // namespace

CommandText lispQuote(const QString &label, const QString &value)
{
    if (const QString why = unfit(value); !why.isEmpty())
        return CommandText::refused(refusal(label, why));
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return CommandText::built(escaped);
}

QString ST1() { return QStringLiteral("(arxunload \"tbbasis\") "); }
QString ST2() { return QStringLiteral("(arxload \"objectdcl.arx\") "); }
QString ST3() { return loadStartLsp(); }
QString ST4() { return QStringLiteral("(vl-load-all \"korvanel.vlx\") "); }
QString ST5() { return neu(); }
QString ST6() { return QStringLiteral("(C:MENUINIT) "); }

QString ND1() { return loadStartLsp(); }
QString ND2() { return neu(); }
QString ND3() { return QStringLiteral("(F:STANDARD) "); }

QString OD1() { return loadStartLsp(); }
QString OD2() { return neu(); }

CommandText DP1(const QString &path)
{
    return Builder(QStringLiteral("DP1")).literal(QStringLiteral("(command \"ropenex&")).quoted(path)
        .literal(QStringLiteral("\") ")).result();
}

CommandText DP2(const QString &path)
{
    return Builder(QStringLiteral("DP2")).literal(QStringLiteral("(command \"_dxfin\" \"")).quoted(path)
        .literal(QStringLiteral("\") ")).result();
}

QString DP3() { return QStringLiteral("(command \"_zoom\" \"_e\") "); }
QString DP4() { return QStringLiteral("global "); }
QString ZA1() { return QStringLiteral("za "); }

CommandText DP5(const QString &drawingPath)
{
    return Builder(QStringLiteral("DP5"))
        .literal(QStringLiteral("(ZA_MapAttach \""))
        .quoted(drawingPath)
        .literal(QStringLiteral("\") "))
        .result();
}

QString DP6() { return QStringLiteral("(command \"_mapwspace\" \"_on\") "); }

CommandText DC1(const QString &command, const QString &key)
{
    return Builder(QStringLiteral("DC1"))
        .literal(QStringLiteral("("))
        .symbol(trimBlanks(command))
        .literal(QStringLiteral(" \""))
        .quoted(trimBlanks(key))
        .literal(QStringLiteral("\") "))
        .result();
}

CommandText DC2(const QString &key) { return designation(QStringLiteral("DC2"), QStringLiteral("za-fläche "), key); }
CommandText DC3(const QString &key) { return designation(QStringLiteral("DC3"), QStringLiteral("za-markierung "), key); }
CommandText DC4(const QString &key) { return designation(QStringLiteral("DC4"), QStringLiteral("za-punkt "), key); }

CommandText drawDesignation(int type, const QString &key)
{
    switch (type) {
    case 1: return DC2(key);
    case 2: return DC3(key);
    case 3: return DC4(key);
    default: return designation(QStringLiteral("DC2-DC4"), QString(), key);
    }
}

CommandText DC5(const QString &objectId)
{
    return Builder(QStringLiteral("DC5")).literal(QStringLiteral("(C:OBZEIG \"")).quoted(trimBlanks(objectId))
        .literal(QStringLiteral("\") ")).result();
}

QString HG1() { return QStringLiteral("zagen "); }

CommandText ZOOM1(const QString &objectId)
{
    return Builder(QStringLiteral("ZOOM1")).literal(QStringLiteral("(C:OBJZEIG \"")).quoted(objectId)
        .literal(QStringLiteral("\") ")).result();
}

QString MV1() { return QStringLiteral("(setvar \"users1\" (map_version)) "); }

CommandText MV2(const QString &oldValue)
{
    return Builder(QStringLiteral("MV2")).literal(QStringLiteral("(setvar \"users1\" \"")).quoted(oldValue)
        .literal(QStringLiteral("\") ")).result();
}

QString mapLoadQuadral() { return QStringLiteral("(ARXLOAD \"quadral\") "); }
QString mapLoadStart() { return QStringLiteral("(load \"start\") "); }
QString mapStartUp() { return QStringLiteral("(s::startup) "); }

CommandText mapMenuGroup(const QString &group)
{
    return Builder(QStringLiteral("Menügruppenabfrage")).literal(QStringLiteral("(setvar \"users1\" (menugroup \""))
        .quoted(group).literal(QStringLiteral("\")) ")).result();
}

CommandText TB1(const QString &file)
{
    return Builder(QStringLiteral("TB1"))
        .literal(QStringLiteral("(Command \"_insert\" \""))
        .quoted(file)
        .literal(QStringLiteral("\" \"0,0,0\" 1 1 0 \"\" \"\" \"\" \"\" \"\" \"\") "))
        .result();
}

CommandText AX1(const QString &path)
{
    if (trimBlanks(path).isEmpty())
        return CommandText::refused(QStringLiteral("AutoCAD-Aufruf AX1 nicht ausgeführt: Der Pfad der Zusatzanwendung ist leer."));
    QString doubled = path;
    return CommandText::built(doubled.replace(u'\\', QStringLiteral("\\\\")));
}

} // namespace acad::cmd
