#pragma once

#include <QProxyStyle>

namespace frame {

// The program's widget style: the platform's own, except that the icons the
// shell needs before its first paint (the tool and menu bars' extension
// arrows, the child windows' title-bar buttons and system menu) come from the
// style's drawings held in memory. The style's icons for them are PNG files,
// and Qt reads a PNG only after loading every image-format plugin installed to
// ask whether one of them wants it: some twenty libraries and 2 MiB at each start.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes ProgramStyle the application's style (once; a later call keeps it).
void installProgramStyle();

} // namespace frame
