#pragma once

#include <QTreeWidget>

// The tree pane of the project explorer: a plain tree view.
class PROJTREEVIEW : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
};
