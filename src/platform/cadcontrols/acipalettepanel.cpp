#include "platform/cadcontrols/acipalettepanel.h"

#include "platform/cadcontrols/acipalette.h"
#include "platform/cadcontrols/aciswatchgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cadcontrols {

AciPalettePanel::AciPalettePanel(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , mGrid(new AciSwatchGrid(this))
    , mName(new QLabel(this))
    , mByLayer(new QPushButton(aciText(kByLayer), this))
    , mByBlock(new QPushButton(aciText(kByBlock), this))
{
    setObjectName(QStringLiteral("AciPalette"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    mByLayer->setObjectName(QStringLiteral("ByLayer"));
    mByBlock->setObjectName(QStringLiteral("ByBlock"));
    mByLayer->setAutoDefault(false);
    mByBlock->setAutoDefault(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(mName, 1);
    bottom->addWidget(mByLayer);
    bottom->addWidget(mByBlock);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(mGrid);
    layout->addLayout(bottom);

    connect(mGrid, &AciSwatchGrid::chosen, this, &AciPalettePanel::choose);
    connect(mGrid, &AciSwatchGrid::hovered, this, &AciPalettePanel::showName);
    connect(mByLayer, &QPushButton::clicked, this, [this] { choose(kByLayer); });
    connect(mByBlock, &QPushButton::clicked, this, [this] { choose(kByBlock); });
}

void AciPalettePanel::setSelected(int index)
{
    mSelected = index;
    mGrid->setSelected(index);
    showName(-1);
}

void AciPalettePanel::setMetaColorsShown(bool shown)
{
    mByLayer->setVisible(shown);
    mByBlock->setVisible(shown);
}

void AciPalettePanel::choose(int index)
{
    hide();
    emit chosen(index);
}

void AciPalettePanel::showName(int hovered)
{
    const int index = hovered > 0 ? hovered : mSelected;
    mName->setText(isAciIndex(index) ? aciText(index) : QString());
}

} // namespace cadcontrols
