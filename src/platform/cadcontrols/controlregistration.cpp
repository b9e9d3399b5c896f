#include "platform/cadcontrols/controlregistration.h"

#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/acicolorpicker.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/cadcontrols/hatchpatternwidget.h"

namespace cadcontrols {

ControlRegistration::ControlRegistration()
{
    kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    registry.registerClass(kColorPickerClassId, {kColorPickerProgId}, [] { return new AciColorPicker; });
    registry.registerClass(kThumbnailClassId, {kThumbnailProgId}, [] { return new DwgThumbnailWidget; });
    registry.registerClass(kHatchPatternClassId, {kHatchPatternProgId}, [] { return new HatchPatternWidget; });
}

ControlRegistration::~ControlRegistration()
{
    kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    registry.unregisterClass(kColorPickerClassId);
    registry.unregisterClass(kThumbnailClassId);
    registry.unregisterClass(kHatchPatternClassId);
}

} // namespace cadcontrols
