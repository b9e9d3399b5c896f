#include "platform/ftp/ftpclient.h"

#include "platform/ftp/ftplibrary.h"

namespace kv {

namespace {

FtpClientMaker &installed()
{
    static FtpClientMaker maker = [] { return ftplibrary::create(); };
    return maker;
}

} // namespace

std::unique_ptr<FtpClient> newFtpClient()
{
    return installed()();
}

FtpClientScope::FtpClientScope(FtpClientMaker maker)
    : mPrevious(std::exchange(installed(), std::move(maker)))
{
}

FtpClientScope::~FtpClientScope()
{
    installed() = std::move(mPrevious);
}

} // namespace kv
