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
    // Never destroyed: at the end of the process it would delete its viewers
    // after the application has gone.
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
