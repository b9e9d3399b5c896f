#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace xbase {
class Table;
}

namespace catalogue {

class CataloguePage;

// The state of the object-management window that its pages and record
// commands read and write, with the accessors and assigns of their names.
// The window derives it from the current record on every record change
// (deriveFromRecord); between record changes the pages change single members
// (the area page the variant and neutral flags, the line page LSWRS and
// LINIENTYP, the type page NTOPO and LNOSYMBOL). A page reaches it through its
// owner window (CataloguePage::state()).
class ObjectWindowState
{
public:
    virtual ~ObjectWindowState() = default;

    // The kind of the current designation: FLAECHE (1 area, 2 line, 3 point,
    // 0 other), 99 for a group whose FLAECHE is 0 and when there is no current record.
    int NTOPO() const { return mTopo; }
    void NTOPO(int kind) { mTopo = kind; }

    // The line variant's position in "MARKI", "MARKI2", "MARKI3", "MARKI6",
    // "MARKI9" (1 to 5); 0 for any other.
    int LINIENTYP() const { return mLineType; }
    void LINIENTYP(int position) { mLineType = position; }

    // The black-and-white (LSW...) and colour (LFARB...) variant flags.
    bool LSWSCHRAFF() const { return mSwHatch; }
    void LSWSCHRAFF(bool on) { mSwHatch = on; }
    bool LFARBSCHRAFF() const { return mColourHatch; }
    void LFARBSCHRAFF(bool on) { mColourHatch = on; }
    bool LSWRS() const { return mSwRs; }
    void LSWRS(bool on) { mSwRs = on; }
    bool LFARBRS() const { return mColourRs; }
    void LFARBRS(bool on) { mColourRs = on; }
    bool LSWPO() const { return mSwPo; }
    void LSWPO(bool on) { mSwPo = on; }
    bool LFARBPO() const { return mColourPo; }
    void LFARBPO(bool on) { mColourPo = on; }
    bool LSWBS() const { return mSwBs; }
    void LSWBS(bool on) { mSwBs = on; }
    bool LFARBBS() const { return mColourBs; }
    void LFARBBS(bool on) { mColourBs = on; }
    bool LSWPS() const { return mSwPs; }
    void LSWPS(bool on) { mSwPs = on; }
    bool LFARBPS() const { return mColourPs; }
    void LFARBPS(bool on) { mColourPs = on; }
    bool LSWUS() const { return mSwUs; }
    void LSWUS(bool on) { mSwUs = on; }
    bool LFARBUS() const { return mColourUs; }
    void LFARBUS(bool on) { mColourUs = on; }
    bool LSWKO() const { return mSwKo; }
    void LSWKO(bool on) { mSwKo = on; }
    bool LFARBKO() const { return mColourKo; }
    void LFARBKO(bool on) { mColourKo = on; }
    bool LSWUM() const { return mSwUm; }
    void LSWUM(bool on) { mSwUm = on; }
    bool LFARBUM() const { return mColourUm; }
    void LFARBUM(bool on) { mColourUm = on; }
    // The eight variant flags of one version from its two-character code of
    // MODE ("HA" and "HF" both hatch; "FL" and unknown codes set none).
    void setSwVariant(QStringView code);
    void setColourVariant(QStringView code);

    bool LSWNEUTRAL() const { return mSwNeutral; }
    void LSWNEUTRAL(bool on) { mSwNeutral = on; }
    bool LFARBNEUTRAL() const { return mColourNeutral; }
    void LFARBNEUTRAL(bool on) { mColourNeutral = on; }

    // MITSYMB is not "1".
    bool LNOSYMBOL() const { return mNoSymbol; }
    void LNOSYMBOL(bool on) { mNoSymbol = on; }

    // Which forms the area page switched on: "S" or "X", then "F" or "Y". The
    // assign takes a command: "+S", "-S", "+F", "-F" (an empty text first
    // becomes "XY"); any other command changes nothing.
    QString CFASSUNG() const { return mFassung; }
    void CFASSUNG(const QString &command);
    bool LSWFASSUNG() const { return mFassung.contains(u'S'); }
    bool LFARBFASSUNG() const { return mFassung.contains(u'F'); }

    // The CAD system's support folders, read once when the window opens.
    const QStringList &SUPPORTPATH() const { return mSupportPath; }
    void SUPPORTPATH(const QStringList &folders) { mSupportPath = folders; }

    // The line types offered for choice, read once when the window opens.
    const QStringList &LINETYPES() const { return mLineTypes; }
    void LINETYPES(const QStringList &names) { mLineTypes = names; }

    // The eleven pages in tab order, and the position (1 to 11) of the one in front.
    const QList<QPointer<CataloguePage>> &ATABS() const { return mPages; }
    int CURRENTTAB() const { return mCurrentTab; }
    void CURRENTTAB(int position) { mCurrentTab = position; }

    // The page at a position of ATABS (1-based); null outside or when gone.
    CataloguePage *page(int position) const;

    // TRUE while the window builds itself and while it saves a record.
    bool BUSY() const { return mBusy; }
    void BUSY(bool busy) { mBusy = busy; }

    // The record has changes not yet saved (the save button's flag).
    bool LDATACHANGED() const { return mDataChanged; }
    void LDATACHANGED(bool changed) { mDataChanged = changed; }

    // The name (or key) changed, so the next save rebuilds the tree.
    bool LTYPUSCHANGED() const { return mTypusChanged; }
    void LTYPUSCHANGED(bool changed) { mTypusChanged = changed; }

    // The window was asked to select a given key.
    bool LOPENEDFORCODE() const { return mOpenedForCode; }
    void LOPENEDFORCODE(bool opened) { mOpenedForCode = opened; }

    // The record-derived members from the table's current record: NTOPO, the
    // variant flags, LINIENTYP, the neutral flags and LNOSYMBOL. A table at
    // its end or beginning (no current record) gives NTOPO 99.
    void deriveFromRecord(const xbase::Table &table);

protected:
    void setPages(const QList<QPointer<CataloguePage>> &pages) { mPages = pages; }

private:
    int mTopo = 0;
    int mLineType = 0;
    bool mSwHatch = false, mColourHatch = false;
    bool mSwRs = false, mColourRs = false;
    bool mSwPo = false, mColourPo = false;
    bool mSwBs = false, mColourBs = false;
    bool mSwPs = false, mColourPs = false;
    bool mSwUs = false, mColourUs = false;
    bool mSwKo = false, mColourKo = false;
    bool mSwUm = false, mColourUm = false;
    bool mSwNeutral = false, mColourNeutral = false;
    bool mNoSymbol = false;
    QString mFassung;
    QStringList mSupportPath;
    QStringList mLineTypes;
    QList<QPointer<CataloguePage>> mPages;
    int mCurrentTab = 0;
    bool mBusy = false;
    bool mDataChanged = false;
    bool mTypusChanged = false;
    bool mOpenedForCode = false;
};

} // namespace catalogue
