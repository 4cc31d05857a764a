#include "app/web/WebUrlOpener.h"

#include <emscripten.h>

#include "app/platform/SdlUrlOpener.h"

// With noopener the browser gives no window back, so only a thrown error says it failed.
EM_JS(int, fishing_open_link, (const char* url), {
  try {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace app {

bool WebUrlOpener::Launch(const std::string& url) {
  // A page has no store app either: store links go to the store's web page.
  return fishing_open_link(SdlUrlOpener::ForDesktop(url).c_str()) != 0;
}

}  // namespace app
