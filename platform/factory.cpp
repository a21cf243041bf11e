/*
 * Chooses the platform at start: the Qt one when it is built in, headless was not asked for and it
 * loads, else the headless one.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/program_name.h"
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
  bool headless = headlessRequested || (env && std::strcmp(env, "headless") == 0);
#ifdef TAVIX_HAVE_QT
  if (!headless) {
    // Null covers both a missing display and a module that did not load, so either way control
    // falls through to the headless platform.
    if (auto qt = loadQtPlatform(argc, argv)) return qt;
    std::fprintf(stderr, "%s: no display can be opened; running headless\n", base::programName());
  }
#else
  (void)argc;
  (void)argv;
  if (!headless) std::fprintf(stderr, "%s: built without a display side; running headless\n", base::programName());
#endif
  auto h = std::make_unique<headless::HeadlessPlatform>(headless::Options::fromEnvironment(settings.headless));
  std::string error;
  // The constructor has no return value, so an input script it could not use is reported here.
  if (!h->ready(error)) {
    std::fprintf(stderr, "%s: %s\n", base::programName(), error.c_str());
    return nullptr;
  }
  return h;
}

}  // namespace platform
