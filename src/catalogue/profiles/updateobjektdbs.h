#pragma once

#include "catalogue/services/catalogueservices.h"

#include "tables/tablerebuild.h"

#include "xbase/fielddef.h"

#include <QList>
#include <QString>

class DBCODEUPDATE;
class MyServer;

namespace catalogue {

class UpdateProgress;

// The merge of the template designation table ZANT into the designation table
// of every object profile, as the start runs it once after a new release.
//
// Each profile table takes the template's fields it lacks: it is written anew
// beside itself with the template's structure followed by its own other
// fields, its records carried over by field name, and put in place only when
// complete (tables::rebuildTable); a table that cannot be rebuilt is merged
// with the structure it has, except one of the earlier key scheme (without
// ALT_CODE), which stays as it is. A table of the earlier scheme keeps its
// keys in ALT_CODE and finds its designations through the key-code table
// ZA_CODE (without it, a key stands for itself). Then every template record
// refreshes its designation where the user has not changed it, is appended
// where the profile lacks it, and gives user-changed records the values of
// the fields the rebuild added; RSFP1VSZ 0 becomes -1. A profile table that
// cannot be opened or merged is skipped, and so is a designation whose record
// another workstation holds locked, without keeping the rest from their
// merge; every skip goes to the activity log with its reason. The merge is
// complete only when nothing was skipped and every table took the template's
// fields (a profile whose table does not exist yet is made from the template
// when needed and counts as merged); the start then runs it again until it is.
class ProfileUpdate
{
public:
    ProfileUpdate();

    // Replaces the way a rebuilt table's files are moved into place, and the
    // way its records are carried over (tests inject failures).
    void setFileMove(tables::FileMove move) { mMove = std::move(move); }
    void setRecordCarrier(tables::RecordCarrier carry) { mCarry = std::move(carry); }

    // Runs the merge over every profile; what it came to. Raises the table
    // layer's error when the template or the profile table cannot be opened:
    // then nothing ran.
    ProfileMerge run();

private:
    struct Profile
    {
        QString name;  // PNAME
        QString table; // DATEI
    };

    void merge(const Profile &profile, MyServer &templ, DBCODEUPDATE &codes, UpdateProgress &progress);
    bool rebuild(const QString &path, const QList<xbase::FieldDef> &structure, const Profile &profile);
    void skipDesignation(const QString &where, MyServer &templ, const QString &why);

    QList<xbase::FieldDef> mTemplateStructure;
    ProfileMerge mOutcome;
    tables::FileMove mMove;
    tables::RecordCarrier mCarry;
};

// Carries every record of a table, deleted ones too, into a new one by field
// name; a value that does not fit its new field is converted through its text
// form or left empty, and the activity log says so.
void carryRecordsByName(xbase::Table &old, xbase::Table &fresh);

} // namespace catalogue

// The merge as the start calls it (ProfileUpdate with its own files and moves).
void UPDATEOBJEKTDBS();
