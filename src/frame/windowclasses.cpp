#include "frame/windowclasses.h"

#include "platform/text/lettercase.h"

namespace frame {

WindowClasses &WindowClasses::instance()
{
    static WindowClasses classes;
    return classes;
}

void WindowClasses::add(const QString &symbol, Factory factory)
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

QWidget *WindowClasses::create(QStringView symbol, QWidget *owner) const
{
    const auto factory = mFactories.constFind(kv::upper(symbol));
    return factory == mFactories.cend() ? nullptr : (*factory)(owner);
}

} // namespace frame
