/*
 * Picks the platform for the run: Qt's unless headless is requested by the caller or the
 * environment, and the headless one when Qt's cannot be had.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/settings.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#ifdef TAVIX_HAVE_QT
#include "platform/display_module_loader.h"
#endif

namespace platform {

std::unique_ptr<Platform> createPlatform(bool headlessRequested, int& argc, char** argv) {
  // Read here, at start, for the whole run: both sides take their screen from it.
  const base::Settings& settings = base::processSettings();
  const char* env = std::getenv("TAVIX_PLATFORM");
  // The value must be exactly "headless"; another value is ignored, not refused.
  bool headless = headlessRequested || (env && std::strcmp(env, "headless") == 0);
#ifdef TAVIX_HAVE_QT
  if (!headless) {
    if (auto qt = loadQtPlatform(argc, argv)) return qt;
    std::fprintf(stderr, "tavix: no display can be opened; running headless\n");
  }
#else
  (void)argc;
  (void)argv;
  if (!headless) std::fprintf(stderr, "tavix: built without a display side; running headless\n");
#endif
  auto h = std::make_unique<headless::HeadlessPlatform>(headless::Options::fromEnvironment(settings.headless));
  std::string error;
  // An input script that could not be read or parsed ends here with null, so a run does not start
  // with its input missing.
  if (!h->ready(error)) {
    std::fprintf(stderr, "tavix: %s\n", error.c_str());
    return nullptr;
  }
  return h;
}

}  // namespace platform
