#pragma once

#include "options/fontchooser.h"
#include "options/wdlgextras.h"

#include "platform/ui/scriptedui.h"

#include "tempprefix.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

#include "qtprinters.h"

class QCheckBox;
class QTabWidget;

namespace optionstest {

inline const QString kCurrentUser = QStringLiteral("CU");
inline const QString kProduct = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5");
inline const QString kExtras = kProduct + QStringLiteral("\\Extras");
inline const QString kFonts = kExtras + QStringLiteral("\\Fonts");
inline const QString kIniFile = QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI");

// A check box as "1" (ticked) or "0".
QString ticked(const QCheckBox *box);

// An option as text; "-" when it is missing.
QString stored(const char *name);

// Several options as stored() gives them, in the order given.
QStringList stored(std::initializer_list<const char *> names);

// A file chooser's request in one line: "title | label mask, ... | folder | name".
QString describe(const kv::FileRequest &request);

} // namespace optionstest

// A fresh prefix with the work folder C:\ZONARA\DBK\ current and known as the
// program's (its SYS sibling too), a scripted UI that fails the test on a
// dialog it did not expect, and a font chooser that must not be asked.
class OptionsTest : public ::testing::Test
{
protected:
    OptionsTest();
    ~OptionsTest() override;

    // A control of the dialog by its name; fails the test when it is missing.
    template<typename T>
    T *control(const WDLGEXTRAS &dialog, const char *name) const
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    QTabWidget *tabs(const WDLGEXTRAS &dialog) const;
    bool applyEnabled(const WDLGEXTRAS &dialog) const;

    // Writes the program's INI file "Zonara.INI" in the work folder (Windows-1252).
    void writeIni(const QString &text) const;

    testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
    options::FontChooserScope fonts;
};
