#pragma once

#include "platform/automation/automationobject.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace spreadsheet {

class ExcelApplication;

// Base of the spreadsheet stand-in's automation objects. Every call passes the
// program's test switch first (SpreadsheetProgram::setFailingMember). A view
// object (a sheet, a cell, a column) is made for the client that asks for it
// and ends when the client's last reference goes, as the spreadsheet releases
// its range objects; the application and its Workbooks stay.
class SpreadsheetObject : public kv::AutomationObject
{
    Q_OBJECT

public:
    // An object of the application, a child of parent; a view when endsWithClients.
    SpreadsheetObject(ExcelApplication *application, QObject *parent, bool endsWithClients);

    // The application object the object belongs to.
    ExcelApplication *application() const { return mApplication; }

    // Whether the value is a number of any automation type.
    static bool isNumber(const QVariant &value);

    // The value of a number (isNumber) as a double.
    static double numberOf(const QVariant &value);

    // A whole number from 1 in an index argument; ArgumentType for anything
    // else, Exception ("out of range") beyond maximum.
    static int indexArgument(const QVariant &value, int maximum, const QString &member);

    // Raises what the spreadsheet raises for a failing member ("application-
    // or object-defined error").
    [[noreturn]] static void fail(const QString &description, const QVariantList &args = {});

protected:
    void screenCall(const kv::AutomationCall &call) override;
    void lastClientReleased() override;

private:
    ExcelApplication *mApplication;
    bool mEndsWithClients;
};

} // namespace spreadsheet
