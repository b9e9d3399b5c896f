#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The block drawing the user chooses among the drawings of the folders, in
// the block-drawing chooser shown modally over the owner: its name as the
// chooser returns it (upper case, without folder and ".DWG"); empty when
// the user cancelled.
QString CHOOSEBLOCKDWG(QWidget *owner, const QStringList &folders);
