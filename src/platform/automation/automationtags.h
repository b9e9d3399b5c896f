#pragma once

// Tags that make members of a QObject reachable by name through kv::Dispatcher.
// Nothing without a tag can be called: a client never reaches deleteLater,
// objectName, destroyed or any other member of QObject.
//
//   Q_INVOKABLE KV_AUTOMATION QVariant Caption() const;          // read / method
//   Q_INVOKABLE KV_AUTOMATION QVariant Item(const QVariant &i);  // method with arguments
//   Q_INVOKABLE KV_PROPPUT void Visible(const QVariant &value);  // write of "Visible"
//
// A property is a KV_AUTOMATION member that takes its arguments (none for a plain
// property, an index for a parameterised one) and a KV_PROPPUT overload of the same
// name that takes them followed by the new value. Names are found without regard to
// case. moc keeps the tag (QMetaMethod::tag()); the compiler sees nothing.
//
// moc reads a tag only when a class name follows it: tagged members return
// QVariant, a class (QString, ...), a QObject pointer or void, never a built-in
// type such as int or bool (wrap those in QVariant).
#ifndef Q_MOC_RUN
#define KV_AUTOMATION
#define KV_PROPPUT
#endif
