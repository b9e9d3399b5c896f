#pragma once

// The online update check: asks the update server whether a newer service
// pack of the installed edition exists, offers it and downloads it into a
// folder beside the work folder. TRUE when such a pack was found and offered,
// whatever the user answered and however the download ended; FALSE otherwise,
// and at once when no update server is set or a check is already running.
// Shows its own messages; the pack is never started.
bool CHKFORUPDATE();

namespace frame {

// Whether a check is running (its download lets window messages through, so a
// menu command can arrive meanwhile).
bool updateCheckRunning();

} // namespace frame
