#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace testsupport {

// The opening every preview program shares: the application on the offscreen
// platform (unless another is asked for) in the Fusion style, and the folder
// the pictures go to, the first argument or the current folder, made when
// missing. Usage: testsupport::Preview preview(argc, argv);
class Preview
{
public:
    Preview(int &argc, char **argv);

    // The folder the pictures go to.
    const QString &folder() const { return mFolder; }

    // Saves what the window shows as <folder>/<name>.png and prints the file's path.
    void save(QWidget *window, const QString &name) const;

private:
    QApplication mApplication;
    QString mFolder;
};

} // namespace testsupport
