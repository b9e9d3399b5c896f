#pragma once

#include <QString>
#include <QWidget>

// The balance viewers open in the program, whoever opened them (a drawings
// page's "&Bilanz", the drawing side's ShowFlBil), as the application object
// knows them. A viewer is reached by name (its DATEINAME, SHOW and DESTROY):
// the project window does not link it.
namespace projects {

// The open viewer on that areas table (the same file however its path is
// spelled), or null.
QWidget *balanceViewerOn(const QString &areasTable);

// Ends every open viewer of the drawing's tables (FL_, LI_ and ME_ + drawing
// in the folder): it holds them open, and the drawing side recreates them.
void endBalanceViewersOf(const QString &folder, const QString &drawing);

} // namespace projects
