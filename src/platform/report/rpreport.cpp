/*
 * Forwards report calls to a Definition made by a process-wide engine function, kept in a
 * function-local static and set through setEngine. Each RpReport calls the engine once, in its
 * constructor, so a report built while no engine is set stays without a definition. Every action
 * first checks the definition and does nothing without one, and CLOSE drops it for good.
 */
#include "platform/report/rpreport.h"

namespace {

RpReport::Engine &engineInForce()
{
    static RpReport::Engine engine;
    return engine;
}

} // namespace

void RpReport::setEngine(Engine engine)
{
    engineInForce() = std::move(engine);
}

RpReport::RpReport(QWidget *owner, const QString &definitionFile, const QString &dataFolder,
                   const QList<RpTable> &tables)
{
    if (const Engine &engine = engineInForce())
        mDefinition = engine(owner, definitionFile, dataFolder, tables);
}

RpReport::~RpReport() = default;

void RpReport::setSubject(const QString &subject)
{
    if (mDefinition)
        mDefinition->setSubject(subject);
}

void RpReport::PRINT(const QString &title, const QString &printFile, const QString &buttonCaption,
                     const QString &status)
{
    if (mDefinition)
        mDefinition->print(title, printFile, buttonCaption, status);
}

void RpReport::PRINTPREVIEW(const QString &title, const QString &printFile, const QString &buttonCaption,
                            const QString &status)
{
    if (mDefinition)
        mDefinition->printPreview(title, printFile, buttonCaption, status);
}

void RpReport::CLOSE()
{
    mDefinition.reset();
}
