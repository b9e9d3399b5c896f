#pragma once

#include <QStringList>
#include <QTreeWidget>

// The base of the list views in report form: columns with captions, one row per
// entry, no tree lines. The column captions can be saved and restored, so that
// marks added to a caption (a sort arrow) can be taken away again.
class MyListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MyListView(QWidget *parent = nullptr);

    // Notes the captions of the columns as they are now.
    void SaveCaption();

    // Gives every column its noted caption again; columns added since keep theirs.
    void RestoreCaption();

private:
    QStringList mCaptions;
};
