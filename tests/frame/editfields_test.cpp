// The edit fields of data windows and dialogs follow the settings the start
// publishes: the edit font, the focus and non-focus brushes, and the whole
// text selected on focus.

#include "frame/recorddatawindow.h"
#include "gui/recordform.h"

#include "gui/editfieldlook.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/initglobals.h"
#include "options/extrasoptions.h"
#include "xbase/table.h"

#include "framefixture.h"
#include "sampletable.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QColor background(const QWidget *field)
{
    return field->palette().color(QPalette::Active, QPalette::Base);
}

void focus(QWidget *field)
{
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

struct LookCase
{
    const char *label;
    const char *editFont;  // "Allgemein-EditFont"; null: no INITGLOBALS at all
    bool selectAll;        // GLEDITSELECTALL as published
    const char *family;    // of the fields; null: the window's own font
};

void PrintTo(const LookCase &c, std::ostream *out)
{
    *out << c.label;
}

class EditFields : public FrameTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    ~EditFields() override { AxitGlobal(); }
};

TEST_P(EditFields, FollowThePublishedSettings)
{
    const LookCase &c = GetParam();
    if (c.editFont) {
        RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kEditFontChoice, QString::fromLatin1(c.editFont));
        INITGLOBALS();
        SetGlobal(QStringLiteral("GLEDITSELECTALL"), c.selectAll);
    } else {
        kv::EditFieldLook::install(); // as after an earlier start in the process
    }
    xbase::Table server;
    server.open(kSample);
    frame::RecordDataWindow window;
    window.Use(&server);
    window.createGeneratedForm();
    window.resize(640, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    auto *name = qobject_cast<QLineEdit *>(window.generatedForm()->editor(frametest::kName));
    auto *place = qobject_cast<QLineEdit *>(window.generatedForm()->editor(frametest::kPlace));
    auto *note = qobject_cast<QPlainTextEdit *>(window.generatedForm()->editor(frametest::kNote));
    ASSERT_TRUE(name && place && note);
    const QColor plain = QLineEdit().palette().color(QPalette::Active, QPalette::Base);

    for (QWidget *field : std::initializer_list<QWidget *>{name, note}) {
        if (c.family)
            EXPECT_EQ(field->font().family(), QString::fromLatin1(c.family)) << c.label;
        else
            EXPECT_EQ(field->font(), window.font()) << c.label;
    }

    focus(name);
    EXPECT_EQ(background(name), c.editFont ? QColor(Qt::yellow) : plain) << c.label;
    EXPECT_EQ(background(place), c.editFont ? QColor(Qt::white) : plain) << c.label;
    EXPECT_FALSE(name->text().isEmpty());
    EXPECT_EQ(name->selectedText(), c.editFont && c.selectAll ? name->text() : QString()) << c.label;

    focus(note);
    EXPECT_EQ(background(name), c.editFont ? QColor(Qt::white) : plain) << c.label;
    EXPECT_EQ(background(note), c.editFont ? QColor(Qt::yellow) : plain) << c.label;
    EXPECT_TRUE(note->textCursor().selectedText().isEmpty()) << "a memo is never selected whole";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EditFields,
    ::testing::Values(LookCase{"fixed-width font", "2", true, "Courier"},
                      LookCase{"standard font, no selection", "1", false, nullptr},
                      LookCase{"an unknown choice", "9", true, nullptr},
                      LookCase{"nothing published", nullptr, false, nullptr}),
    [](const auto &info) { return std::to_string(info.index); });

TEST_F(FrameTest, DialogFieldsFollowTooButComboAndSpinBoxFieldsAreTheirControls)
{
    RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kEditFontChoice, QStringLiteral("2"));
    INITGLOBALS();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit(QStringLiteral("Hafen Süd"), &dialog);
    auto *sample = new QLineEdit(QStringLiteral("Beispieltext"), &dialog);
    const QFont serif(QStringLiteral("DejaVu Serif"), 11);
    sample->setFont(serif);
    auto *combo = new QComboBox(&dialog);
    combo->setEditable(true);
    layout->addWidget(field);
    layout->addWidget(sample);
    layout->addWidget(combo);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(field->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(sample->font(), serif) << "a font sample keeps its font";

    focus(field);
    EXPECT_EQ(background(field), QColor(Qt::yellow));
    EXPECT_EQ(field->selectedText(), QStringLiteral("Hafen Süd"));
    focus(combo->lineEdit());
    EXPECT_EQ(background(field), QColor(Qt::white));
    EXPECT_NE(background(combo->lineEdit()), QColor(Qt::yellow));
    EXPECT_FALSE(kv::EditFieldLook::isEditField(combo->lineEdit()));
    AxitGlobal();
}

} // namespace
