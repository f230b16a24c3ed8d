#pragma once
// The session bus the program may use.

namespace tiravel {

// Without a session bus address, libdbus (which Qt's accessibility and SDL's audio ask for a bus)
// would start one of its own with "dbus-launch --autolaunch": a daemon that outlives the program
// and writes under ~/.dbus. The program starts no other program, so when no address is set it
// names the per-user bus in $XDG_RUNTIME_DIR if one runs there, and otherwise an address that
// leads nowhere. An address the session gives is left as it is. Must run before the application
// object is made.
void UseOnlyAnExistingSessionBus();

}  // namespace tiravel
