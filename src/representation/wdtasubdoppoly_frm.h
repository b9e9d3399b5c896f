#pragma once

#include "representation/subpage.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace representation {

// The controls of a sub-page of one extra polyline (double or triple), in
// the order of the sub-page's resource.
struct ExtraPolylineControls
{
    QGroupBox *frame;      // the side group's frame, captioned with the sub-page's role
    QButtonGroup *side;    // the side group, bound to the side field: 1 right, -1 left
    QLabel *offsetLabel;   // "Versatz:"
    QLineEdit *offset;     // the offset, typed as the picture "999.99" allows
    QLabel *widthLabel;    // "Breite:"
    QLineEdit *width;      // the width, unchecked
    QRadioButton *right;   // "rechts", the number 1
    QRadioButton *left;    // "links", the number -1

    // The number of the side button an event is about: 1 right, -1 left; 0 for another control.
    int sideClicked(const catalogue::ControlEvent &event) const;
};

// The names of the controls of such a sub-page.
struct ExtraPolylineNames
{
    const char *caption;
    const char *side;
    const char *offsetLabel;
    const char *offset;
    const char *widthLabel;
    const char *width;
    const char *right;
    const char *left;
};

// Builds the controls on a sub-page of 192 x 57 dialog units: the side group
// framing the offset and width rows on the left and its two buttons on the right.
ExtraPolylineControls buildExtraPolyline(SubPage &page, const ExtraPolylineNames &names);

} // namespace representation

// The form of the double polyline sub-page (192 x 57 dialog units): the extra
// line's offset (RSFP1ABR), width (RSFP1BREIT) and side (RSFP1VSZ), bound to
// their fields by name.
class WDTASUBDOPPOLY_FRM : public representation::SubPage
{
    Q_OBJECT

public:
    // The form inside a page, on the page's server.
    WDTASUBDOPPOLY_FRM(catalogue::CataloguePage *page, int id);

    // The generated accessors of the three fields.
    SUBPAGE_FIELD(RSFP1ABR)
    SUBPAGE_FIELD(RSFP1BREIT)
    SUBPAGE_FIELD(RSFP1VSZ)

protected:
    representation::ExtraPolylineControls mControls; // 100 to 106
};
