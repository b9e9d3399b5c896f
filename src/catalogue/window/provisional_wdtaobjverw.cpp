// Members of the object-management window that the key tree, the record
// commands and drawing complete: until then the tree shows its root, every
// record may be left, and the commands say in the trace that they do nothing yet.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"

#include <QFont>
#include <QTreeWidget>

void WDTAOBJVERW::notYetBuilt(const char *member) const
{
    qCDebug(catalogue::lcCatalogue) << "WDTAOBJVERW:" << member << "is not built yet";
}

void WDTAOBJVERW::INITTREEVIEW()
{
    mTVFESTSETZ->setRootIsDecorated(true);
    mTVFESTSETZ->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void WDTAOBJVERW::INITDATA()
{
    mTVFESTSETZ->clear();
    auto *root = new QTreeWidgetItem(mTVFESTSETZ, {QStringLiteral("Festsetzungen")});
    root->setData(0, Qt::UserRole, QStringLiteral("ZANTROOT"));
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
}

bool WDTAOBJVERW::SAVERECORD()
{
    return true;
}

void WDTAOBJVERW::READLINETYPES() { notYetBuilt("READLINETYPES"); }
void WDTAOBJVERW::PBNEU() { notYetBuilt("PBNEU"); }
void WDTAOBJVERW::PBCOPY() { notYetBuilt("PBCOPY"); }
void WDTAOBJVERW::PBLOESCHEN() { notYetBuilt("PBLOESCHEN"); }
void WDTAOBJVERW::PBDRAW() { notYetBuilt("PBDRAW"); }
void WDTAOBJVERW::PBSAVE() { notYetBuilt("PBSAVE"); }
void WDTAOBJVERW::PBCHANGECODE() { notYetBuilt("PBCHANGECODE"); }
void WDTAOBJVERW::PBSUCHEN() { notYetBuilt("PBSUCHEN"); }
void WDTAOBJVERW::PBSUCHENAME() { notYetBuilt("PBSUCHENAME"); }
void WDTAOBJVERW::PBVOR() { notYetBuilt("PBVOR"); }
void WDTAOBJVERW::PBZURUECK() { notYetBuilt("PBZURUECK"); }
void WDTAOBJVERW::PBTOPOBASE() { notYetBuilt("PBTOPOBASE"); }
void WDTAOBJVERW::PBHELP() { notYetBuilt("PBHELP"); }
void WDTAOBJVERW::CREATEIPDBF() { notYetBuilt("CREATEIPDBF"); }
void WDTAOBJVERW::PBEXPORT() { notYetBuilt("PBEXPORT"); }
void WDTAOBJVERW::PBIMPORT() { notYetBuilt("PBIMPORT"); }

void WDTAOBJVERW::PBABBRUCH()
{
    ENDWINDOW();
}
