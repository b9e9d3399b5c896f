#pragma once

#include <QString>

namespace balances {

// The words under a balance report's title, so that a printed list says
// whose balance it is: the drawing whose table it prints and the project
// that keeps that table ("Zeichnung PLAN1 – Projekt Nord"); the drawing alone
// when no project of the register in the work folder names the table's folder.
QString printSubject(const QString &tablePath, const QString &workFolder);

} // namespace balances
