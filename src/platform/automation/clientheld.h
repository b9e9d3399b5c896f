#pragma once

class QObject;

namespace kv {

// Objects that exist for automation clients alone, such as a table a client
// opened: nothing in the program holds them. A server that hands one to
// clients of other processes deletes it when the last of them has left, as
// COM releases the references of a client that died.

// Marks an object as held by its clients.
void setHeldByClients(QObject *object);

// Whether the object is held by its clients alone.
bool isHeldByClients(const QObject *object);

} // namespace kv
