#pragma once

// The online update check as far as the start needs it. The update server is
// reached over FTP, and this system has no FTP client yet: the connection
// cannot be made, so, as with a refused connection, nothing is shown and the
// result is FALSE. The check itself comes with the update subsystem's client.
bool CHKFORUPDATE();
