#pragma once

#include <QStringList>

namespace frame {

// The maker's notice in three lines, the first ending with the current year
// (from kv::Clock) in four digits. The welcome page shows all three, the about
// page the first.
QStringList makersNotice();

} // namespace frame
