#include "platform/zip/libziphandle.h"

#include <zip.h>

namespace kv {

void ZipDiscard::operator()(zip *archive) const
{
    zip_discard(archive);
}

QString libzipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

} // namespace kv
