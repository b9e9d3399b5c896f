#pragma once

#include <QString>

#include <optional>

class QWidget;

// The export of one object profile's designation table into a file the user
// chooses (".OED"): a ZIP archive of the table and its memo file (first
// filter) or a plain copy of the table with its memo file beside it (second
// filter). Questions and results are message boxes owned by the profile
// window; the current drive and folder are the same afterwards.
class ProfileExport
{
public:
    // The export of a profile: its name and its table (DATEI, "ZANT0007") in
    // the current folder, the work folder.
    ProfileExport(QWidget *owner, const QString &profileName, const QString &designationTable);

    // Asks for the file (again after No to the replace question and Yes to
    // the free-space question), writes it under a temporary name that
    // replaces the file only when complete, and tells the user what came of it.
    void run();

private:
    // The file chosen, and whether it is to be the archive.
    struct Target
    {
        QString file;
        bool archive = true;
    };

    std::optional<Target> chooseTarget(std::optional<qint64> tableSize) const;
    bool write(const Target &target, const QString &table, QString *why) const;
    void report(const Target &target, bool written, const QString &why) const;

    QWidget *mOwner;
    QString mProfileName;
    QString mDesignationTable;
};
