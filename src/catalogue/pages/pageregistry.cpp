/*
 * Keeps the process's map from upper-cased class name to factory; add, remove, contains and create
 * all upper-case the name first, so "wdtaObjVerwSchraff" and "WDTAOBJVERWSCHRAFF" reach the same
 * entry.
 */
#include "catalogue/pages/pageregistry.h"

#include "catalogue/pages/placeholderpage.h"

#include "platform/text/lettercase.h"

namespace catalogue {

PageRegistry &PageRegistry::instance()
{
    static PageRegistry registry;
    return registry;
}

void PageRegistry::add(const QString &className, Factory factory)
{
    mFactories.insert(kv::upper(className), std::move(factory));
}

void PageRegistry::remove(QStringView className)
{
    mFactories.remove(kv::upper(className));
}

bool PageRegistry::contains(QStringView className) const
{
    return mFactories.contains(kv::upper(className));
}

CataloguePage *PageRegistry::create(const QString &className, QWidget *owner, const QString &caption) const
{
    const auto found = mFactories.constFind(kv::upper(className));
    if (found != mFactories.constEnd()) {
        // A factory returning null falls through to the placeholder, as an unknown name does.
        if (CataloguePage *page = (*found)(owner))
            return page;
    }
    return new PlaceholderPage(owner, className, caption);
}

} // namespace catalogue
