#include "tables/windows/newprojectsteps.h"

#include <QtGlobal>

#include <array>

namespace tables {

namespace {

const QString kBrowseHint = QStringLiteral("Sie können das Verzeichnis auch mit dem Button 'Suchen...' auswählen!");
const QString kShownInManager = QStringLiteral("Zonara Korvanel 5 wird die Daten aus diesem Verzeichns im "
                                               "Projektmanager anzeigen. Sie können bequem Ihr ");

// The explanation of the drawings, raster and attribute-data steps.
QString dataFolderInfo(const QString &what)
{
    return QStringLiteral("Bitte geben Sie im Eingabefeld das Verzeichnis an, in dem ") + what
           + QStringLiteral(" für dieses Projekt gespeichert werden sollen.Sie können das Verzeichnis auch mit dem "
                            "Button 'Suchen...' auf Ihrem PC auswählen!");
}

// The explanation of the texts and tables steps: what is kept there and the
// program that edits it.
QString documentFolderInfo(const QString &what, const QString &program)
{
    return QStringLiteral("Bitte geben Sie das Verzeichnis an, in dem ") + what
           + QStringLiteral(" für dieses Projekt gespeichert werden.") + kBrowseHint + QStringLiteral("\r\n")
           + kShownInManager + program
           + QStringLiteral(" direkt aus Zonara Korvanel 5 heraus starten und diese Daten bearbeiten!");
}

const std::array<NewProjectStep, kLastNewProjectStep> &steps()
{
    static const std::array<NewProjectStep, kLastNewProjectStep> table{{
        {QStringLiteral("Projektname"),
         QStringLiteral("Bitte geben Sie im Eingabefeld den Namen für Ihr neues Zonara Korvanel 5 Projekt ein!"),
         QStringLiteral("P_NAME")},
        {QStringLiteral("Verzeichnis für Zeichnungen"), dataFolderInfo(QStringLiteral("die Zeichnungen")),
         QStringLiteral("Z_PFAD")},
        {QStringLiteral("Verzeichnis für Rasterdaten"), dataFolderInfo(QStringLiteral("Rasterdaten")),
         QStringLiteral("R_PFAD")},
        {QStringLiteral("Verzeichnis für Sachdaten"), dataFolderInfo(QStringLiteral("Sachdaten")),
         QStringLiteral("S_PFAD")},
        {QStringLiteral("Verzeichnis für Texte und Schriftverkehr"),
         documentFolderInfo(QStringLiteral("Texte"), QStringLiteral("Textvearbeitungsprogramm")),
         QStringLiteral("T_PFAD")},
        {QStringLiteral("Verzeichnis für Tabellen"),
         documentFolderInfo(QStringLiteral("Tabellen"), QStringLiteral("Tabellenkalkulationsprogramm")),
         QStringLiteral("K_PFAD")},
        {QStringLiteral("Verzeichnis für Multimedia-Daten"),
         QStringLiteral("Bitte geben Sie das Verzeichnis an, in dem Multimedia-Daten (z.B. Animationen, Videofilme) "
                        "gespeichert werden.")
             + kBrowseHint,
         QStringLiteral("M_PFAD")},
        {QStringLiteral("Projektinformationen"), QString(), QStringLiteral("INFO")},
    }};
    return table;
}

// The last part a folder kept on a step is expected to have, and the part
// that replaces it for the next step's proposal.
struct SiblingRule
{
    const char16_t *expected;
    const char16_t *next;
};

constexpr std::array<SiblingRule, 4> kSiblingRules{{
    {u"CAD", u"\\SACHDAT"},       // leaving step 3, raster data
    {u"SACHDAT", u"\\TEXTE"},     // leaving step 4, attribute data
    {u"TEXTE", u"\\TABELLEN"},    // leaving step 5, texts
    {u"TABELLEN", u"\\MULTIMEDIA"}, // leaving step 6, tables
}};

} // namespace

const NewProjectStep &newProjectStep(int step)
{
    Q_ASSERT(step >= kFirstNewProjectStep && step <= kLastNewProjectStep);
    return steps().at(step - 1);
}

bool isFolderStep(int step)
{
    return step > kFirstNewProjectStep && step < kLastNewProjectStep;
}

QString siblingFolder(const QString &kept, int leavingStep)
{
    Q_ASSERT(leavingStep >= 3 && leavingStep <= 6);
    const SiblingRule &rule = kSiblingRules.at(leavingStep - 3);
    const qsizetype separator = kept.lastIndexOf(u'\\');
    if (separator < 0 || QStringView(kept).mid(separator + 1) != QStringView(rule.expected))
        return kept;
    return kept.left(separator) + QString::fromUtf16(rule.next);
}

} // namespace tables
