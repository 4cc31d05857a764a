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

#ifdef FISHING_LEAK_CHECKED
// The sanitizer's own record of the GL driver's dynamic thread-local blocks (kept by watching
// __tls_get_addr) now and then holds a garbage range for the main thread; the leak check at
// exit then reads near address 0 and dies ("Tracer caught signal 11"), about one windowed run
// in twenty. Without that record nothing goes unscanned: glibc takes those blocks from
// malloc, and the thread's own TLS, which is still scanned, points at them. ASAN_OPTIONS can
// still turn it back on.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
