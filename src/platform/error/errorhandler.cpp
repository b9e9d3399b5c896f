#include "platform/error/errorhandler.h"

namespace kv {

namespace {

ErrorHandler &installedHandler()
{
    static ErrorHandler handler;
    return handler;
}

} // namespace

ErrorHandler currentErrorHandler()
{
    return installedHandler();
}

ErrorHandlerScope::ErrorHandlerScope(ErrorHandler handler)
    : mPrevious(std::exchange(installedHandler(), std::move(handler)))
{
}

ErrorHandlerScope::~ErrorHandlerScope()
{
    installedHandler() = std::move(mPrevious);
}

void raise(const Error &error)
{
    // Copy first: the handler may install another one while it runs.
    if (const ErrorHandler handler = installedHandler())
        handler(error);
    throw error;
}

} // namespace kv
