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

ArchiverCommand ExtractCommand(std::string_view archive, std::string_view folder,
                               const std::vector<std::string>& patterns) {
  // -qq quiet, -n never overwrite, -j no folders, -C case-blind patterns.
  ArchiverCommand c{std::string(kUnzipProgram), {"-qq", "-n", "-j", "-C", notAnOption(archive)}};
  for (const std::string& p : patterns) c.arguments.push_back(p);
  c.arguments.push_back("-d");
  c.arguments.push_back(notAnOption(folder));
  return c;
}

ArchiverCommand UpdateCommand(std::string_view archive, const std::vector<std::string>& files) {
  // -j names only, -D no folder entries, -nw names taken literally, "--"
  // ends the options before the first name.
  ArchiverCommand c{std::string(kZipProgram), {"-q", "-j", "-D", "-nw", "-u", notAnOption(archive), "--"}};
  for (const std::string& f : files) c.arguments.push_back(f);
  return c;
}

ArchiverCommand AddMembersCommand(std::string_view archive, const std::vector<std::string>& members) {
  ArchiverCommand c{std::string(kZipProgram), {"-q", "-D", "-nw", notAnOption(archive), "--"}};
  for (const std::string& m : members) c.arguments.push_back(m);
  return c;
}

ArchiverCommand DeleteCommand(std::string_view archive, std::string_view member) {
  return {std::string(kZipProgram), {"-q", "-nw", "-d", notAnOption(archive), "--", std::string(member)}};
}

std::string MemberPattern(std::string_view name) {
  std::string ascii(name);
  for (char& c : ascii) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '\x01';  // stands for "?" below
  }
  std::string out = LiteralPattern(ascii);
  for (char& c : out) {
    if (c == '\x01') c = '?';
  }
  return out;
}

std::string LiteralPattern(std::string_view name) {
  std::string out;
  for (char c : name) {
    // A leading "-" would be read as an option: "[-]" matches it too.
    if (c == '*' || c == '?' || c == '[' || (c == '-' && out.empty())) {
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
