// Any script text through the script driver, on an engine without scenes. A run is cut short
// after a few thousand frames, so that a long wait costs the fuzzer nothing.

#include <sstream>

#include "engine/driver/ScriptDriver.h"
#include "engine/driver/StateReport.h"
#include "fuzzing/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Engine::Options options;
  options.dataDir = fuzzing::DataDir();
  engine::Engine e(std::move(options));
  std::ostringstream out, err;
  engine::ScriptDriver driver(e, out);
  long long frames = 0;
  driver.beforeFrame = [&] {
    if (++frames > 2000) e.RequestQuit();
  };
  std::istringstream script{std::string(fuzzing::Text(data, size))};
  (void)driver.Run(script, err);
  (void)engine::StateLine(driver.State());  // texts a script wrote may be any bytes
  return 0;
}
