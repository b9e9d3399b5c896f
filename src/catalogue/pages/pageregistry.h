#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>

class QWidget;

namespace catalogue {

class CataloguePage;

// The page classes of the object-management window by class name
// ("WDTAOBJVERWSCHRAFF"), as the catalogue and the representation pages
// register them at start; names compare without case. The window creates its
// eleven pages through it; a class not registered gets a placeholder page.
class PageRegistry
{
public:
    // Creates a page of the class for its owner window, constructed with (owner, 0).
    using Factory = std::function<CataloguePage *(QWidget *owner)>;

    // The registry of the process.
    static PageRegistry &instance();

    // Registers a class; an earlier one of that name is replaced.
    void add(const QString &className, Factory factory);

    // Takes a class off the registry.
    void remove(QStringView className);

    // Whether a class of that name is registered.
    bool contains(QStringView className) const;

    // A new page of the class, or the placeholder naming it (caption: its tab's).
    CataloguePage *create(const QString &className, QWidget *owner, const QString &caption) const;

private:
    QHash<QString, Factory> mFactories; // upper-case name -> factory
};

} // namespace catalogue
