#include "tables/server/serveropen.h"

#include "xbase/table.h"
#include "xbase/xbaseerror.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

namespace tables {

void openServerTable(xbase::Table &table, const QString &file, std::optional<bool> shared, bool readOnly,
                     TableDriver driver, const OrderSpecs &orders)
{
    xbase::OpenOptions options;
    options.shared = shared;
    options.readOnly = readOnly;
    // Whatever keeps the table from opening (missing, damaged, held by another
    // user) reaches the error handler once, as the open error that names the file.
    std::optional<kv::Error> failure;
    {
        kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        try {
            table.open(file, options);
        } catch (const kv::Error &error) {
            failure = error;
        }
    }
    if (failure) {
        kv::Error error(xbase::kErrorSubSystem, kv::GenCode::Open, failure->description(),
                        failure->fileName().isEmpty() ? serverTablePath(file) : failure->fileName());
        kv::raise(error.setArgs({file, shared.has_value() ? QVariant(*shared) : QVariant(), readOnly}));
    }
    Q_UNUSED(driver)
    Q_UNUSED(orders)
}

QString serverTablePath(const QString &file)
{
    QString path = winpath::Environment::instance().absolute(file);
    if (!winpath::fileName(path).contains(u'.'))
        path += QStringLiteral(".DBF");
    return path;
}

} // namespace tables
