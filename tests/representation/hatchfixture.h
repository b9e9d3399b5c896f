#pragma once

#include "representationfixture.h"

#include "representation/wdtaobjverwschraff.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The object-management window with the hatch page, over pattern files the
// test writes into the support folders (RepresentationTest::prepareSupportPath).
class HatchPageTest : public RepresentationTest
{
protected:
    // Writes a pattern file, its bytes as stored, into a folder of the prefix.
    void writePatternFile(const QString &folder, const QString &name, const QByteArray &bytes) const;

    // The hatch page of a window.
    static WDTAOBJVERWSCHRAFF *hatchPage(const WDTAOBJVERW &window);

    // The entries of a list of the page as "text|value", in the order shown.
    static QStringList entries(const QWidget &page, const char *list);

    // Chooses the file of that name in LSTFILES as the user does; of the
    // entries with that text the one of the folder, when a folder is given.
    static void chooseFile(const QWidget &page, const QString &name, const QString &folder = {});

    // Double-clicks the first pattern whose text begins with the given one.
    static void pickPattern(const QWidget &page, const QString &text);

    // Which style button of a half is pressed ("" black and white, "_F"
    // colour): "ignorieren", "äußerer", "normal" or "keiner".
    static QString pressedStyle(const QWidget &page, const char *half = "");

    // Chooses the half a pick goes to ("RDBSW" or "RDBFARBE") by a click.
    static void chooseTarget(const QWidget &page, const char *button);
};
