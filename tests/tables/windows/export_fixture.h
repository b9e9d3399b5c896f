#pragma once

#include "explorer_fixture.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The explorer on a register of projects with memo texts, with an exchange
// folder C:\TAUSCH\ for the files; the export and import commands run from
// the tree's context menu with the file dialogs and questions scripted.
class ExportTest : public ExplorerTest
{
protected:
    ExportTest();

    static inline const QString kExchange = QStringLiteral("C:\\TAUSCH\\");
    static inline const QString kExportCaption = QStringLiteral("Projektinformationen exportieren");
    static inline const QString kImportCaption = QStringLiteral("Projektinformationen importieren");

    // One record of a table: its values by field name, and whether it is deleted.
    struct Record
    {
        QVariantMap values;
        bool deleted = false;
    };

    // Every record of a table in record order, deleted ones included.
    static QList<Record> tableRecords(const QString &path);

    // The project names (P_NAME) of records, in their order.
    static QStringList namesOf(const QList<Record> &records);

    // The register's records in record order, deleted ones included.
    static QList<Record> registerRecords();

    // The memo text of the sample project Hafen Süd.
    static inline const QString kHafenInfo = QStringLiteral("Änderung nach §34 BauGB.\r\nGrößere Grünfläche am Kai.");

    // Three projects with memo texts (umlauts, line breaks) and a fourth that
    // is deleted; in record order: Hafen Süd, Altstadt, Deich, Zeche (deleted).
    void addSampleProjects();

    // The explorer as the shell opens it on the sample projects.
    void openOnSampleProjects();

    // Scripts the answer of the next file dialog: a file and a filter index; none: cancelled.
    void answerFile(const std::optional<QString> &file, int filter = 1);

    // Runs a context-menu command of the explorer as the user picks it, with
    // the answers to the message boxes that follow, in order; every scripted
    // answer must be used.
    void runCommand(int id, const QList<kv::MessageAnswer> &answers = {});

    // The names an archive lists (unzip -Z1) and its entries' methods (unzip -v).
    QStringList archiveNames(const QString &path) const;
    QStringList archiveMethods(const QString &path) const;

    // Makes the project table empty: its files erased and made anew.
    void emptyRegister();

    // The message boxes shown since the mark, as "caption: text".
    QStringList messagesSince(qsizetype mark) const;

    PROJEKTEXPLORER *explorer = nullptr;
};
