/*
 * Installs on one tree view a proxy style that hands branch indicators to the built-in "Windows"
 * style and everything else to the application's style.
 */
#include "gui/treelines.h"

#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTreeView>

namespace kv {

namespace {

// The application's style, but the branches of a tree drawn as the classic
// tree control draws them.
class TreeLineStyle : public QProxyStyle
{
public:
    TreeLineStyle()
        : mBranches(QStyleFactory::create(QStringLiteral("Windows")))
    {
        // When that style cannot be created, mBranches stays null and the branches are drawn in
        // the application's style. Parenting it to the proxy deletes it together with the proxy.
        if (mBranches)
            mBranches->setParent(this);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorBranch && mBranches)
            mBranches->drawPrimitive(element, option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    QPointer<QStyle> mBranches;
};

} // namespace

void showTreeLines(QTreeView *tree)
{
    if (!tree)
        return;
    auto *style = new TreeLineStyle;
    // The tree becomes the style's parent and so deletes it; setStyle alone does not take
    // ownership.
    style->setParent(tree);
    tree->setStyle(style);
    // Root decoration draws lines and boxes for top-level items too.
    tree->setRootIsDecorated(true);
    tree->setItemsExpandable(true);
}

} // namespace kv
