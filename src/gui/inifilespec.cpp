/*
 * Forwards each read and write to the kv::IniFile it owns, one file per object. Section, key and
 * value pass through unchanged, and results come back exactly as IniFile returns them.
 */
#include "gui/inifilespec.h"

IniFileSpec::IniFileSpec(const QString &fileName, QObject *parent)
    : QObject(parent)
    , mFile(fileName)
{
}

QString IniFileSpec::GetString(const QString &section, const QString &key) const
{
    return mFile.readString(section, key);
}

int IniFileSpec::GetInt(const QString &section, const QString &key) const
{
    return mFile.readInt(section, key);
}

bool IniFileSpec::WriteString(const QString &section, const QString &key, const QString &text)
{
    return mFile.writeString(section, key, text);
}

bool IniFileSpec::WriteInt(const QString &section, const QString &key, int number)
{
    return mFile.writeInt(section, key, number);
}
