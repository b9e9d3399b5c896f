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
    // An empty error (no sub-system, code 0).
    Error() = default;

    // An error of a sub-system with its general code, description and the file it concerns.
    Error(QString subSystem, int genCode, QString description, QString fileName = {});

    // The sub-system that raised it ("DBF", "OLE Automation Client", ...).
    const QString &subSystem() const { return mSubSystem; }

    // The general code (GenCode below, or the sub-system's own).
    int genCode() const { return mGenCode; }

    // The sub-system's own finer code (an OS or COM status); 0 when none.
    int subCode() const { return mSubCode; }

    // What went wrong, in words for the user.
    const QString &description() const { return mDescription; }

    // The file the error concerns; empty when none.
    const QString &fileName() const { return mFileName; }

    // The arguments of the failing call.
    const QVariantList &args() const { return mArgs; }

    // Where it was raised (a routine or member name).
    const QString &callSite() const { return mCallSite; }

    // Sets the finer code; returns the error for chaining.
    Error &setSubCode(int code) { mSubCode = code; return *this; }

    // Sets the file; returns the error for chaining.
    Error &setFileName(const QString &name) { mFileName = name; return *this; }

    // Sets the call's arguments; returns the error for chaining.
    Error &setArgs(const QVariantList &args) { mArgs = args; return *this; }

    // Sets where it was raised; returns the error for chaining.
    Error &setCallSite(const QString &site) { mCallSite = site; return *this; }

    // One line for logs and traces.
    QString toString() const;

    // toString() for code that knows only std::exception.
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
inline constexpr int Create = 20;   // a file could not be created
inline constexpr int Open = 21;     // a file could not be opened
inline constexpr int Io = 30;       // read or write failed
inline constexpr int Data = 33;     // damaged data
inline constexpr int Lock = 40;     // a lock was refused
} // namespace GenCode

} // namespace kv
