#pragma once

// What the import-bounds tests of the object-management and the object-profile
// window share: the free room an import sees, the box that refuses a file and
// the listing of a folder.

#include "platform/ui/messageboxservice.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/usertempfolder.h"

#include "tempprefix.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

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

} // namespace importrefusal
