#pragma once

namespace kv {

// Whether the user has a D-Bus session bus: DBUS_SESSION_BUS_ADDRESS names one,
// or the user's bus socket ($XDG_RUNTIME_DIR/bus) is there. Without one, asking
// for the session bus makes libdbus autolaunch a bus of its own that outlives
// the program.
bool hasSessionBus();

// When the user has no session bus, keeps everything in the process from
// autolaunching one (Qt's accessibility bridge asks for the bus as soon as a
// widget shows text): the session bus address is set to one that names no bus,
// which hasSessionBus() then reports as none. Called at the very start of
// main(), before the application object exists; programs the process starts
// inherit the address.
void keepFromAutolaunchingABus();

} // namespace kv
