#include "engine/ui/PointerTrigger.h"

// The callbacks are inline; this file keeps the class's header and source side by side.
