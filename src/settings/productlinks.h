#pragma once

#include <QString>

namespace frame {

// The installation's home page and support mail address: the values
// "Homepage" and "SupportMail" of the product key under HKEY_LOCAL_MACHINE,
// empty when unset. The about page shows them; the Internet menu opens them.
QString homepageSetting();
QString supportMailSetting();

} // namespace frame
