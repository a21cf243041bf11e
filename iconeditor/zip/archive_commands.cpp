#include "iconeditor/zip/archive_commands.h"

#include <filesystem>

namespace icon::zip {
namespace {

// A path that cannot be read as an option: relative ones get "./".
std::string notAnOption(std::string_view path) {
  std::string p(path);
  if (!p.empty() && p[0] == '-') p = "./" + p;
  return p;
}

}  // namespace

ArchiverCommand ExtractCommand(std::string_view archive, std::string_view folder, std::string_view pattern) {
  // -qq quiet, -n never overwrite, -j no folders, -C case-blind patterns.
  return {std::string(kUnzipProgram),
          {"-qq", "-n", "-j", "-C", notAnOption(archive), std::string(pattern), "-d", notAnOption(folder)}};
}

ArchiverCommand UpdateCommand(std::string_view archive, const std::vector<std::string>& files) {
  // -j names only, -D no folder entries, -nw names taken literally, "--"
  // ends the options before the first name.
  ArchiverCommand c{std::string(kZipProgram), {"-q", "-j", "-D", "-nw", "-u", notAnOption(archive), "--"}};
  for (const std::string& f : files) c.arguments.push_back(f);
  return c;
}

ArchiverCommand DeleteCommand(std::string_view archive, std::string_view member) {
  return {std::string(kZipProgram), {"-q", "-nw", "-d", notAnOption(archive), "--", std::string(member)}};
}

std::string LiteralPattern(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '*' || c == '?' || c == '[') {
      out += '[';
      out += c;
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace icon::zip
