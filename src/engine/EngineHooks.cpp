#include "engine/EngineHooks.h"
#include "engine/JobOptions.h"

EngineHooks &engineHooks()
{
    static EngineHooks hooks;
    return hooks;
}

JobOptions &jobOptions()
{
    static JobOptions options;
    return options;
}
