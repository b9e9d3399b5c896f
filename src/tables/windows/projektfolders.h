#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// One of a project's six data folders as the explorer shows it: the folder
// item's text, the prefix of its symbol (the record number follows), the
// project-table field that holds the folder, the fixed file mask (empty: the
// mask the project window's page of that text stores), and its images: closed
// and open in the tree's image list, its files' in the list's.
struct ProjektFolder
{
    QStringView text;
    QStringView symbol;
    QStringView field;
    QStringView mask;
    int closedImage;
    int openImage;
    int fileImage;
};

// The six folders in the order of the tree.
std::span<const ProjektFolder> projektFolders();

// The folder of an item text ("Rasterdaten"), compared exactly; null when none.
const ProjektFolder *projektFolderOfText(QStringView text);

// The file mask the project window's page stores for a page name ("Texte")
// under the product key's "Projektmanager\Dateityp"; "*.*" when none is stored.
QString storedFileMask(const QString &pageName);

// The files a folder lists with a mask: "C:\P\DWG\" and "*.DWG" give
// "C:\P\DWG\*.DWG", and a folder stored without its closing backslash gets
// one. Empty for an empty folder, which names none.
QString folderFilePattern(const QString &folder, const QString &mask);

// The page of the project window that an explorer text opens: the text itself
// when it occurs within the folder texts (a project named "Texte" too), with
// "Rasterdaten" (any case) opening the page "Raster"; none for any other text.
std::optional<QString> projektPageOfText(const QString &text);
