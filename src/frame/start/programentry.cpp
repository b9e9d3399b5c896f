#include "frame/start/programentry.h"

#include "frame/start/comcomponent.h"
#include "frame/start/kor2000.h"

namespace frame {

int runProgram(const StartEnvironment &environment)
{
    KOR2000 application(environment);
    if (!application.REGISTRATIONEXIT().toBool()) {
        application.START();
        application.COMCOMPONENT()->ShutDown();
    }
    return 0;
}

} // namespace frame
