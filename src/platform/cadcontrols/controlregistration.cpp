#include "platform/cadcontrols/controlregistration.h"

#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/acicolorpicker.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"

namespace cadcontrols {

ControlRegistration::ControlRegistration()
{
    kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    registry.registerClass(kColorPickerClassId, {kColorPickerProgId}, [] { return new AciColorPicker; });
    registry.registerClass(kThumbnailClassId, {kThumbnailProgId}, [] { return new DwgThumbnailWidget; });
}

ControlRegistration::~ControlRegistration()
{
    kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    registry.unregisterClass(kColorPickerClassId);
    registry.unregisterClass(kThumbnailClassId);
}

} // namespace cadcontrols
