#pragma once

#include <QString>
#include <QVariantList>

#include <exception>
#include <string>

namespace kv {

// A run-time error as the program's routines raise and recover from it: the
// sub-system that raised it, its general code, a description, the file it
// concerns, the arguments of the failing call and where it was raised.
class Error : public std::exception
{
public:
    Error() = default;
    Error(QString subSystem, int genCode, QString description, QString fileName = {});

    const QString &subSystem() const { return mSubSystem; }
    int genCode() const { return mGenCode; }
    int subCode() const { return mSubCode; }
    const QString &description() const { return mDescription; }
    const QString &fileName() const { return mFileName; }
    const QVariantList &args() const { return mArgs; }
    const QString &callSite() const { return mCallSite; }

    Error &setSubCode(int code) { mSubCode = code; return *this; }
    Error &setFileName(const QString &name) { mFileName = name; return *this; }
    Error &setArgs(const QVariantList &args) { mArgs = args; return *this; }
    Error &setCallSite(const QString &site) { mCallSite = site; return *this; }

    // One line for logs and traces.
    QString toString() const;

    const char *what() const noexcept override;

private:
    QString mSubSystem;
    int mGenCode = 0;
    int mSubCode = 0;
    QString mDescription;
    QString mFileName;
    QVariantList mArgs;
    QString mCallSite;
    mutable std::string mWhat;
};

// General codes used across the layers.
namespace GenCode {
inline constexpr int Arg = 1;       // wrong argument
inline constexpr int NoMethod = 16; // unknown member
inline constexpr int Open = 21;     // a file could not be opened
inline constexpr int Create = 20;   // a file could not be created
inline constexpr int Lock = 40;     // a lock was refused
inline constexpr int Data = 33;     // damaged data
inline constexpr int Io = 30;       // read or write failed
} // namespace GenCode

} // namespace kv
