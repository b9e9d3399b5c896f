#include "tables/fieldspec.h"

namespace tables {

FieldSpec::FieldSpec(QString symbol, QString caption, QString description, QString helpContext, char type,
                     int length, int decimals)
    : mSymbol(std::move(symbol))
    , mCaption(std::move(caption))
    , mDescription(std::move(description))
    , mHelpContext(std::move(helpContext))
    , mField(mSymbol, type, length, decimals)
{
}

} // namespace tables
