#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <functional>

class QWidget;

namespace frame {

// The window classes that a menu command may name: a command whose symbol is
// no member of the window that owns the menu opens the window class of that
// name, created with that window as owner (the delete dialog of the main menu,
// for one). The subsystems register their classes here at start; symbols
// compare without case. A class may take construction arguments after its
// owner (the project window its project's name, page and start file).
class WindowClasses
{
public:
    // Creates a window of the class with the given owner (none when the owner is no window).
    using Factory = std::function<QWidget *(QWidget *owner)>;

    // The same for a class that takes arguments; missing ones are no value.
    using FactoryWithArguments = std::function<QWidget *(QWidget *owner, const QVariantList &arguments)>;

    // The registry of the process.
    static WindowClasses &instance();

    // Registers a class under its symbol; an earlier one of that symbol is replaced.
    void add(const QString &symbol, Factory factory);
    void add(const QString &symbol, FactoryWithArguments factory);

    // Takes a class off the registry.
    void remove(QStringView symbol);

    // Whether a class of that symbol is registered.
    bool contains(QStringView symbol) const;

    // A new window of the class; null when no class of that symbol is registered.
    QWidget *create(QStringView symbol, QWidget *owner, const QVariantList &arguments = {}) const;

private:
    QHash<QString, FactoryWithArguments> mFactories; // upper-case symbol -> factory
};

} // namespace frame
