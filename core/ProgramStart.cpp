#include "ProgramStart.h"

#include "MemoryPools.h"

void PrepareProcess()
{
    ShareOneMemoryPool();
}
