#include "app/ForeignLeakGuard.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define FISHING_LEAK_CHECKED 1
#endif

namespace app {

#ifdef FISHING_LEAK_CHECKED
ForeignLeakGuard::ForeignLeakGuard() { __lsan_disable(); }
ForeignLeakGuard::~ForeignLeakGuard() { __lsan_enable(); }
#else
ForeignLeakGuard::ForeignLeakGuard() = default;
ForeignLeakGuard::~ForeignLeakGuard() = default;
#endif

}  // namespace app
