#include "packaging/maker/command_line_make.h"

#include <cstdio>
#include <filesystem>

#include "base/cp1252.h"
#include "base/program_name.h"
#include "packaging/maker/maker_checks.h"
#include "packaging/maker/maker_texts.h"

namespace packaging::maker {
namespace {

// Boxes as lines naming the file they are about; questions are not asked
// (the build named the output).
class ConsoleBoxes : public Boxes {
 public:
  int messageBox(const std::string& message, const std::string&, uint32_t) override {
    say(message);
    return 0;
  }
  // The file named as it was given, host bytes.
  void about(const std::string& name) { file_ = name; }
  void say(const std::string& message) const {
    const std::string text = base::cp1252ToUtf8(message);
    if (file_.empty())
      std::fprintf(stderr, "TVX_make: %s\n", text.c_str());
    else
      std::fprintf(stderr, "TVX_make: %s: %s\n", file_.c_str(), text.c_str());
  }

 private:
  std::string file_;
};

// The window's text, and the reason it leaves to the user's eyes.
std::string notFound(const std::string& reason) {
  return reason.empty() ? text::kNotFound : std::string(text::kNotFound) + " (" + reason + ")";
}

}  // namespace

CommandLineForm readCommandLine(int argc, char** argv, MakeRequest& request, std::string* problem) {
  if (argc <= 1) return CommandLineForm::Window;
  struct Option {
    const char* name;
    std::string* value;
  };
  const Option options[] = {{"--template", &request.templateName},
                            {"--script", &request.scriptName},
                            {"--output", &request.outputName}};
  // Anything on the command line asks for the make form: a word it does not
  // know is refused, never dropped for the window.
  const auto refuse = [&](std::string why) {
    if (problem) *problem = std::move(why);
    return CommandLineForm::Incomplete;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--anyway") {
      request.makeAnyway = true;
      continue;
    }
    const Option* option = nullptr;
    for (const Option& o : options)
      if (word == o.name) option = &o;
    if (!option) return refuse(word + ": not an option of TVX_make");
    if (i + 1 >= argc) return refuse(word + " wants a name after it");
    if (!option->value->empty()) return refuse(word + " is given twice");
    *option->value = argv[++i];
    if (option->value->empty()) return refuse(word + " wants a name after it, not an empty one");
  }
  if (request.scriptName.empty()) return refuse("--script SCRIPT is missing");
  if (request.outputName.empty()) return refuse("--output PROGRAM is missing");
  return CommandLineForm::Make;  // the template may go without saying
}

std::string tavixBesideThisProgram() {
  const std::string folder = base::programDirectory();
  return folder.empty() ? std::string() : (std::filesystem::path(folder) / "tavix").string();
}

int makeFromCommandLine(const MakeRequest& request) {
  ConsoleBoxes console;
  MakerState state;
  // The program's own folder is a host path, used as it is; so is any name
  // the command line gives, or else read in DOS form.
  const bool besideTemplate = request.templateName.empty();
  console.about(besideTemplate ? request.besideTemplate : request.templateName);
  const std::optional<std::string> tmpl = besideTemplate
                                              ? findExistingHostFile(request.besideTemplate)
                                              : findExistingFile(request.templateName, NameSource::CommandLine);
  if (!tmpl)
    console.say(notFound(besideTemplate ? whyNoHostFile(request.besideTemplate)
                                        : whyNoFile(request.templateName, NameSource::CommandLine)));
  if (!tmpl || !checkTavix(console, state, *tmpl)) return 1;
  console.about(request.scriptName);
  const std::optional<std::string> script = findExistingFile(request.scriptName, NameSource::CommandLine);
  if (!script) console.say(notFound(whyNoFile(request.scriptName, NameSource::CommandLine)));
  if (!script || !checkScript(console, state, *script)) return 1;
  if (request.checkScript) {
    // As the user spelt it: a command-line word is host bytes already.
    const std::string& shown = request.scriptName;
    const std::vector<ScriptFinding> found = request.checkScript(*script, shown);
    for (const ScriptFinding& f : found) std::fprintf(stderr, "%s\n", f.asLine.c_str());
    if (anyError(found) && !request.makeAnyway) {
      std::fprintf(stderr, "TVX_make: %s: the script stops where it says above; --anyway makes the program all the same\n",
                   shown.c_str());
      return 1;
    }
  }
  console.about(request.outputName);
  if (!checkFinalExe(console, state, request.outputName, false, NameSource::CommandLine) ||
      !makeFinalExe(console, state))
    return 1;
  std::string done = text::kCreated;
  done.pop_back();  // its trailing blank led into the question
  console.say(done);
  return 0;
}

}  // namespace packaging::maker
