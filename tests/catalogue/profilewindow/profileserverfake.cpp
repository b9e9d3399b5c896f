/*
 * Registers this object under a class id and the ProgID for its lifetime, so creating that ProgID
 * returns this very object; the destructor removes the registration.
 */
#include "profileserverfake.h"

#include "platform/automation/progidregistry.h"

namespace {

const QString kClassId = QStringLiteral("{profile-server-fake}");

} // namespace

ProfileServerFake::ProfileServerFake()
{
    kv::ProgIdRegistry::instance().registerClass(kClassId, {QStringLiteral("ZAFSServ.Application")},
                                                 [this] { return this; });
}

ProfileServerFake::~ProfileServerFake()
{
    kv::ProgIdRegistry::instance().unregisterClass(kClassId);
}
