#pragma once

// Tags that make members of a QObject reachable by name through kv::Dispatcher.
// Nothing without a tag can be called: a client never reaches deleteLater,
// objectName, destroyed or any other member of QObject.
//
//   Q_INVOKABLE KV_AUTOMATION QVariant Caption() const;          // read / method
//   Q_INVOKABLE KV_AUTOMATION QVariant Item(const QVariant &i);  // method with arguments
//   Q_INVOKABLE KV_PROPPUT void Visible(const QVariant &value);  // write of "Visible"
//   Q_INVOKABLE KV_COMMAND void ENDWINDOW();                     // menu command
//
// Automation members (KV_AUTOMATION, KV_PROPPUT) are what automation clients
// call, in this process and over the bus. Menu commands (KV_COMMAND) are what a
// window's menu runs by symbol; no automation client reaches them, so a window
// can be handed to clients without handing them its commands.
//
// A property is a KV_AUTOMATION member that takes its arguments (none for a plain
// property, an index for a parameterised one) and a KV_PROPPUT overload of the same
// name that takes them followed by the new value. Names are found without regard to
// case. moc keeps the tag (QMetaMethod::tag()); the compiler sees nothing.
//
// moc reads a tag only right before the return type: tagged members return
// QVariant, a class (QString, ...), a QObject pointer or void, never a built-in
// type such as int or bool (wrap those in QVariant). "virtual" goes before the
// tag (Q_INVOKABLE virtual KV_COMMAND void VIEWTABLE();): after it, moc drops
// the whole member without a word.
#ifndef Q_MOC_RUN
#define KV_AUTOMATION
#define KV_PROPPUT
#define KV_COMMAND
#endif
