#pragma once

#include "platform/error/error.h"

#include <functional>

namespace kv {

// The handler that sees every raised error before it travels to the nearest
// recovery block (a try/catch). It shows what the rules say and returns; raise()
// then throws.
using ErrorHandler = std::function<void(const Error &)>;

// The handler in force; an empty function when none is installed.
ErrorHandler currentErrorHandler();

// Installs a handler for the lifetime of the scope and restores the previous one.
class ErrorHandlerScope
{
public:
    explicit ErrorHandlerScope(ErrorHandler handler);
    ~ErrorHandlerScope();
    ErrorHandlerScope(const ErrorHandlerScope &) = delete;
    ErrorHandlerScope &operator=(const ErrorHandlerScope &) = delete;

private:
    ErrorHandler mPrevious;
};

// Passes the error to the installed handler, then throws it to the nearest recovery block.
[[noreturn]] void raise(const Error &error);

} // namespace kv
