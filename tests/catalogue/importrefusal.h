#pragma once

// What the import tests of the object-management and the object-profile
// window share: the free room an import sees, the box that refuses a file,
// the listing of a folder, and the archives both refuse for what they hold.

#include "platform/ui/messageboxservice.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/usertempfolder.h"

#include "tempprefix.h"

#include "../platform/zip/encryptedzip.h"
#include "../platform/zip/handmadezip.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace importrefusal {

inline constexpr qint64 kMiB = qint64(1) << 20;

// The free room an import sees while it lives: the given figure (none: the
// disk's own) in the user's temporary folder, where files from elsewhere are
// unpacked, the disk's own anywhere else. It notes where the room was asked.
class ExtractionRoom
{
public:
    explicit ExtractionRoom(std::optional<qint64> free)
        : mFolder(winpath::userTempFolder())
        , mScope([this, free](const QString &path) -> std::optional<qint64> {
            mAsked.append(path);
            return path.startsWith(mFolder, Qt::CaseInsensitive) ? free : std::nullopt;
        })
    {
    }

    // The user's temporary folder (Windows form).
    const QString &folder() const { return mFolder; }

    // Whether the room in that folder was asked.
    bool askedThere() const { return mAsked.contains(mFolder); }

private:
    QString mFolder;
    QStringList mAsked;
    winpath::FreeSpaceScope mScope;
};

// Everything in a folder of the prefix, hidden files too, in name order.
inline QStringList listing(const testsupport::TempPrefix &prefix, const QString &folder)
{
    QStringList names = QDir(prefix.host(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The box that refuses a file: a warning of the window under the import's
// caption, naming the file and the reason.
inline void expectRefusal(const kv::MessageRequest &box, const QString &caption, const QWidget *window,
                          const QString &file, const char *why)
{
    EXPECT_EQ(box.caption, caption);
    EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(box.owner, window);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Ich kann die Datei ") + file + QStringLiteral(" nicht importieren!\r\n")))
        << qPrintable(box.text);
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(why))) << qPrintable(box.text);
}

// An archive from elsewhere that both imports refuse for what it is or holds,
// whatever its size, and the reason each window's box gives for it.
struct RefusedArchive
{
    const char *label;
    std::function<QByteArray()> bytes;
    const char *designationWhy; // of an exchange file of designations (.FED)
    const char *profileWhy;     // of a profile export (.OED)
};

inline void PrintTo(const RefusedArchive &archive, std::ostream *out)
{
    *out << archive.label;
}

// Table and memo file as an export writes them, but each refusable.
inline QList<RefusedArchive> refusedArchives()
{
    const auto both = [](const char *label, std::function<QByteArray()> bytes, const char *why) {
        return RefusedArchive{label, std::move(bytes), why, why};
    };
    return {
        both("a name that leads out of the folder",
             [] { return handmadeZip({{"../Plan.DBF", "Tabelle"}, {"Plan.FPT", "Memo"}}); },
             "enthält den unzulässigen Dateinamen \"../Plan.DBF\"."),
        both("one file twice", [] { return handmadeZip({{"Plan.DBF", "Tabelle"}, {"PLAN.dbf", "Memo"}}); },
             "enthält die Datei \"PLAN.dbf\" mehr als einmal."),
        both("a damaged entry",
             [] { return handmadeZip({{"Plan.DBF", "Tabelle", 0x12345678u}, {"Plan.FPT", "Memo"}}); },
             "ist beschädigt: die Prüfsumme stimmt nicht."),
        both("an encrypted entry", [] { return encryptedZip({{"Plan.DBF", "Tabelle"}, {"Plan.FPT", "Memo"}}); },
             "ist verschlüsselt; verschlüsselte Archive nimmt der Import nicht an."),
        both("an entry whose header names it otherwise than the directory",
             [] { return handmadeZip({{"Plan.DBF", "Tabelle", {}, {}, false, "../Plan.DBF"}, {"Plan.FPT", "Memo"}}); },
             "lässt sich nicht lesen: Das Verzeichnis des Archivs passt nicht zu seinen Einträgen"),
        both("no table inside", [] { return handmadeZip({{"Plan.TXT", "Text"}, {"Plan.FPT", "Memo"}}); },
             "enthält keine Tabelle"),
        both("three files", [] { return handmadeZip({{"Plan.DBF", "T"}, {"Plan.FPT", "M"}, {"Liesmich.txt", "L"}}); },
             "enthält 3 Dateien statt"),
        // Named by the entry alone: the folder it was extracted in is gone.
        both("a damaged table inside", [] { return handmadeZip({{"Plan.DBF", "keine Tabelle"}, {"Plan.FPT", "Memo"}}); },
             "\r\nDie Tabelle Plan.DBF ist beschädigt: Die Datei ist kürzer als ein Tabellenkopf."),
        // A profile export that is no archive is the plain table without its memo file.
        {"no archive at all", [] { return QByteArray("weder Archiv noch Tabelle"); }, "fremd.FED ist kein ZIP-Archiv.",
         "Die Tabelle C:\\IMPORT\\fremd.OED ist beschädigt: Die Datei ist kürzer als ein Tabellenkopf."},
    };
}

} // namespace importrefusal
