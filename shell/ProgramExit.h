#pragma once

#include <functional>

// Ends the program at once: no question, no backup, no further window.
// Tests install a handler that records the end instead; after it returns,
// the caller must do nothing more.
namespace ProgramExit {

void endNow();
void setHandler(std::function<void()> handler);   // an empty handler restores the real end

} // namespace ProgramExit
