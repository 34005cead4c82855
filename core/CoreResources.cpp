#include "CoreResources.h"

#include <QtGlobal>

static void registerCore()
{
    Q_INIT_RESOURCE(core);
}

void InitCoreResources()
{
    static const bool done = (registerCore(), true);
    Q_UNUSED(done);
}
