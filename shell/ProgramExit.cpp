#include "ProgramExit.h"

#include "ProgramState.h"

#include <cstdlib>

namespace {
std::function<void()> handler;
}

namespace ProgramExit {

void endNow()
{
    if (handler) {
        handler();
        return;
    }
    Program().DbConnection.close();
    std::_Exit(0);
}

void setHandler(std::function<void()> h)
{
    handler = std::move(h);
}

} // namespace ProgramExit
