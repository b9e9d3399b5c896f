#pragma once

#include <QString>

#include <memory>

struct zip;
struct zip_error;

namespace kv {

// Lets go of an archive of libzip without writing it.
struct ZipDiscard
{
    void operator()(zip *archive) const;
};

// An archive of libzip, discarded unless it was closed.
using LibzipHandle = std::unique_ptr<zip, ZipDiscard>;

// What went wrong in libzip, in German: for one of its error codes, or for an
// error it recorded (with the operating system's reason, where it has one).
QString libzipErrorText(int code);
QString libzipErrorText(const zip_error *error);

} // namespace kv
