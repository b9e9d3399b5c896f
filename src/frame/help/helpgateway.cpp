#include "frame/help/helpgateway.h"

#include "frame/help/qthelpgateway.h"

namespace frame {

namespace {

HelpGateway *&installed()
{
    static HelpGateway *gateway = nullptr;
    return gateway;
}

} // namespace

HelpGateway &helpGateway()
{
    if (HelpGateway *gateway = installed())
        return *gateway;
    // Never destroyed: its viewers may outlive the application's end.
    static QtHelpGateway *viewer = new QtHelpGateway;
    return *viewer;
}

HelpGatewayScope::HelpGatewayScope(HelpGateway &gateway)
    : mPrevious(installed())
{
    installed() = &gateway;
}

HelpGatewayScope::~HelpGatewayScope()
{
    installed() = mPrevious;
}

} // namespace frame
