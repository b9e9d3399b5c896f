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
    bool LSWSCHRAFF() const { return mSw.hatch; }
    void LSWSCHRAFF(bool on) { mSw.hatch = on; }
    bool LFARBSCHRAFF() const { return mColour.hatch; }
    void LFARBSCHRAFF(bool on) { mColour.hatch = on; }
    bool LSWRS() const { return mSw.rs; }
    void LSWRS(bool on) { mSw.rs = on; }
    bool LFARBRS() const { return mColour.rs; }
    void LFARBRS(bool on) { mColour.rs = on; }
    bool LSWPO() const { return mSw.po; }
    void LSWPO(bool on) { mSw.po = on; }
    bool LFARBPO() const { return mColour.po; }
    void LFARBPO(bool on) { mColour.po = on; }
    bool LSWBS() const { return mSw.bs; }
    void LSWBS(bool on) { mSw.bs = on; }
    bool LFARBBS() const { return mColour.bs; }
    void LFARBBS(bool on) { mColour.bs = on; }
    bool LSWPS() const { return mSw.ps; }
    void LSWPS(bool on) { mSw.ps = on; }
    bool LFARBPS() const { return mColour.ps; }
    void LFARBPS(bool on) { mColour.ps = on; }
    bool LSWUS() const { return mSw.us; }
    void LSWUS(bool on) { mSw.us = on; }
    bool LFARBUS() const { return mColour.us; }
    void LFARBUS(bool on) { mColour.us = on; }
    bool LSWKO() const { return mSw.ko; }
    void LSWKO(bool on) { mSw.ko = on; }
    bool LFARBKO() const { return mColour.ko; }
    void LFARBKO(bool on) { mColour.ko = on; }
    bool LSWUM() const { return mSw.um; }
    void LSWUM(bool on) { mSw.um = on; }
    bool LFARBUM() const { return mColour.um; }
    void LFARBUM(bool on) { mColour.um = on; }
    // The eight variant flags of one version from its two-character code of
    // MODE ("HA" and "HF" both hatch; "FL" and unknown codes set none).
    void setSwVariant(QStringView code) { mSw = VariantFlags::of(code); }
    void setColourVariant(QStringView code) { mColour = VariantFlags::of(code); }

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
    // The eight flags of one version, as its MODE code sets them.
    struct VariantFlags
    {
        bool hatch = false, rs = false, po = false, bs = false, ps = false, us = false, ko = false, um = false;
        static VariantFlags of(QStringView code);
    };
    VariantFlags mSw, mColour;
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
