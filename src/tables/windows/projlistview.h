#pragma once

#include "gui/mylistview.h"

// The list pane of the project explorer: the window library's list view.
class PROJLISTVIEW : public MyListView
{
    Q_OBJECT

public:
    using MyListView::MyListView;
};
