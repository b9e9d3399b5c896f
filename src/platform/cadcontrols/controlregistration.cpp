#include "platform/cadcontrols/controlregistration.h"

#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/acicolorpicker.h"

namespace cadcontrols {

ControlRegistration::ControlRegistration()
{
    kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    registry.registerClass(kColorPickerClassId, {kColorPickerProgId}, [] { return new AciColorPicker; });
}

ControlRegistration::~ControlRegistration()
{
    kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    registry.unregisterClass(kColorPickerClassId);
}

} // namespace cadcontrols
