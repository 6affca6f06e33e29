#include "ui/about/registry.h"

// Without a system registry nothing is ever found, so the About dialog reports that System
// Information cannot be used.
Registry &SystemRegistry()
{
    static MemoryRegistry registry;
    return registry;
}
