/*
 * Sorts the arguments into one of three forms and, for a full set, makes the image without a
 * window. readCommandLine fills the request that makeFromCommandLine takes; the checks then pass
 * their names on through a MakerState. ConsoleBoxes takes the place of the dialogs, so messages
 * from the checks come out as lines.
 */
#include "packaging/maker/command_line_make.h"

#include <cstdio>
#include <cstring>

#include "base/cp1252.h"
#include "packaging/maker/maker_checks.h"
#include "packaging/maker/maker_texts.h"

namespace packaging::maker {
namespace {

// Boxes as lines; questions are not asked (the build named the output).
class ConsoleBoxes : public Boxes {
 public:
  int messageBox(const std::string& message, const std::string&, uint32_t) override {
    say(message);
    // 0 is the ID of no button, so a question put through this class gets no usable answer.
    return 0;
  }
  static void say(const std::string& message) {
    std::fprintf(stderr, "TVX_make: %s\n", base::cp1252ToUtf8(message).c_str());
  }
};

}  // namespace

CommandLineForm readCommandLine(int argc, char** argv, MakeRequest& request) {
  struct Option {
    const char* name;
    std::string* value;
  };
  const Option options[] = {{"--template", &request.templateName},
                            {"--script", &request.scriptName},
                            {"--output", &request.outputName}};
  int seen = 0;
  bool other = false;
  for (int i = 1; i < argc; ++i) {
    bool known = false;
    for (const Option& o : options) {
      if (std::strcmp(argv[i], o.name) != 0) continue;
      known = true;
      // An option given last without a value, or again after it has one, spoils the command line.
      if (i + 1 < argc && o.value->empty()) {
        *o.value = base::utf8ToCp1252(argv[++i]);
        ++seen;
      } else {
        other = true;
      }
    }
    if (!known) other = true;
  }
  if (seen == 3 && !other) return CommandLineForm::Make;
  // Two options give Incomplete; a lone unknown argument leaves seen at 0 and gives Window.
  return seen > 0 ? CommandLineForm::Incomplete : CommandLineForm::Window;
}

int makeFromCommandLine(const MakeRequest& request) {
  ConsoleBoxes console;
  MakerState state;
  const std::optional<std::string> tmpl = findExistingFile(request.templateName);
  const std::optional<std::string> script = findExistingFile(request.scriptName);
  if (!tmpl || !script) {
    ConsoleBoxes::say(text::kNotFound);
    return 1;
  }
  // The checks fill the state that makeFinalExe reads, so they go first; a failed one has shown
  // its message and only the status is left to give.
  if (!checkTavix(console, state, *tmpl) || !checkScript(console, state, *script) ||
      !checkFinalExe(console, state, request.outputName, false) || !makeFinalExe(console, state))
    return 1;
  std::string done = text::kCreated;
  done.pop_back();  // its trailing blank led into the question
  ConsoleBoxes::say(done);
  return 0;
}

}  // namespace packaging::maker
