#pragma once

#include "cadsim/journal.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace cadsim {

class CadSystem;

// A window that lets a person watch the simulated CAD system: its caption as the
// title, its state, and the journal scrolling as entries arrive. It stands for
// the CAD system's main window: shown maximised or brought to the front, it is.
class CadWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CadWindow(CadSystem *system, QWidget *parent = nullptr);

private:
    void addEntry(const Journal::Entry &entry);
    void refresh();

    CadSystem *mSystem;
    QLabel *mState;
    QLabel *mDrawing;
    QLabel *mCount;
    QTreeWidget *mList;
};

} // namespace cadsim
