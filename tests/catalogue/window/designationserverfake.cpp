/*
 * For its whole lifetime the fake is registered under a class id with the ProgID registry, so
 * creating that class yields the fake itself, and the registration is removed when the fake is
 * destroyed.
 */
#include "designationserverfake.h"

#include "platform/automation/progidregistry.h"

namespace {

const QString kClassId = QStringLiteral("{designation-server-fake}");

} // namespace

DesignationServerFake::DesignationServerFake()
{
    kv::ProgIdRegistry::instance().registerClass(kClassId, {QStringLiteral("ZAFSServ.Application")},
                                                 [this] { return this; });
}

DesignationServerFake::~DesignationServerFake()
{
    kv::ProgIdRegistry::instance().unregisterClass(kClassId);
}
