#include "gui/windowclasses.h"

#include "platform/text/lettercase.h"

namespace frame {

WindowClasses &WindowClasses::instance()
{
    static WindowClasses classes;
    return classes;
}

void WindowClasses::add(const QString &symbol, Factory factory)
{
    add(symbol, [factory = std::move(factory)](QWidget *owner, const QVariantList &) { return factory(owner); });
}

void WindowClasses::add(const QString &symbol, FactoryWithArguments factory)
{
    mFactories.insert(kv::upper(symbol), std::move(factory));
}

void WindowClasses::remove(QStringView symbol)
{
    mFactories.remove(kv::upper(symbol));
}

bool WindowClasses::contains(QStringView symbol) const
{
    return mFactories.contains(kv::upper(symbol));
}

QWidget *WindowClasses::create(QStringView symbol, QWidget *owner, const QVariantList &arguments) const
{
    const auto factory = mFactories.constFind(kv::upper(symbol));
    return factory == mFactories.cend() ? nullptr : (*factory)(owner, arguments);
}

} // namespace frame
