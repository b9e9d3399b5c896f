#pragma once

class QWidget;

namespace balances {

// The balance-schema window WDTAFLBILDEF for its owner, not yet shown; null
// when it cannot be opened (the user has been told why).
QWidget *createSchemaWindow(QWidget *owner);

} // namespace balances
