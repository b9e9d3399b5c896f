#pragma once

#include <QString>

#include <memory>

struct zip;

namespace kv {

// Lets go of an archive of libzip without writing it.
struct ZipDiscard
{
    void operator()(zip *archive) const;
};

// An archive of libzip, discarded unless it was closed.
using LibzipHandle = std::unique_ptr<zip, ZipDiscard>;

// libzip's text for one of its error codes.
QString libzipErrorText(int code);

} // namespace kv
