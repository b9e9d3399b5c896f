#pragma once

#include "platform/ini/inifile.h"

#include <QObject>
#include <QString>

// An INI object of the maker's utility library on one file ("Zonara.INI").
class IniFileSpec : public QObject
{
    Q_OBJECT

public:
    // An INI object on a file given as a Windows-form path with folder; a bare
    // name means the current folder now. The file need not exist.
    explicit IniFileSpec(const QString &fileName, QObject *parent = nullptr);

    // The full Windows-form path of the file.
    QString FileSpec() const { return mFile.path(); }

    // The entry as text; empty when the file, section or key is missing.
    QString GetString(const QString &section, const QString &key) const;

    // The entry as a whole number; 0 when missing.
    int GetInt(const QString &section, const QString &key) const;

    // Writes the entry; false when the file could not be written.
    bool WriteString(const QString &section, const QString &key, const QString &text);

    // Writes the entry as a whole number; false when the file could not be written.
    bool WriteInt(const QString &section, const QString &key, int number);

private:
    kv::IniFile mFile;
};
