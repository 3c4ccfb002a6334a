// What the player reads when a data file fails the game: composed here, from the kind of fault,
// the file and the system's error, for every window alike.
#pragma once

#include <QString>

#include "files/record_file.h"
#include "flow/table_view.h"

namespace yamagara {

// The file and what is wrong with it, e.g. "Progress: 読み取り専用です"; for a damaged saved game
// what the check found.
QString FileStatusText(const FileStatus& status);

// The whole message for a failure met during a step of play: what could not be done, then
// FileStatusText.
QString FileFailureText(FileTask task, const FileStatus& status);

}  // namespace yamagara
