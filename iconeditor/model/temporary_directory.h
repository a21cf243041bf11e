#pragma once
// Where the editor keeps its scratch libraries and archive work: a folder of
// the process's own, made on first use inside $TEMP (else $TMPDIR, else /tmp)
// with an unpredictable name and mode 0700, and removed with everything in it
// when the process ends. Nothing in it is shared with another instance or
// reachable by another user, so nothing there can be emptied, read back or
// planted by anyone else. Model paths ending in "/".
#include <string>
#include <string_view>

namespace icon {

// The folder everyone's temporary files go in: $TEMP, else $TMPDIR, else /tmp.
std::string SharedTemporaryDirectory();

// The process's own folder inside it; "" when it cannot be made.
std::string TemporaryDirectory();

// Removes the process's folder now (it is made again on the next use). Also
// done at exit.
void RemoveTemporaryDirectory();

// Removes the folders "PREFIX" + PID + "-..." in hostFolder that are the
// user's and whose process has ended: killed, it could not remove them.
void RemoveFoldersOfEndedProcesses(const std::string& hostFolder, std::string_view prefix);

// The scratch library of a Preview slot, "'Scratch.N'" (N = slot + 1, both
// apostrophes part of the name): a name no user file is likely to have.
std::string ScratchName(int slot);

// The first characters every scratch name starts with.
inline constexpr std::string_view kScratchPrefix = "'Scratch.";

}  // namespace icon
