// Waiting while the table keeps living: the pause between the steps of play, and the wait for
// a condition that a window event brings about.
#pragma once

#include <functional>

namespace yamagara {

// Returns after `seconds` (measured on a monotonic clock) while window events go on being
// processed: painting, clicks, menu commands. The thread sleeps in the event loop meanwhile.
// A wait of 0 or less returns at once.
void PaceWait(double seconds);

// Processes window events until `done` holds. `Wake()` must be called after any event that may
// have made it hold; nothing polls in between.
void WaitUntil(const std::function<bool()>& done);
void Wake();

}  // namespace yamagara
