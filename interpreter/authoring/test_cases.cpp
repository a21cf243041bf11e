/*
 * Turns command arguments into a sorted list of test cases and makes transcripts independent of
 * where the folders lie. Each argument is a file taken as it is or a folder searched for scripts;
 * what goes wrong is added to the caller's problem list, and the remaining arguments are still
 * handled. The resulting paths are sorted, stripped of duplicates and turned into cases. The
 * transcript step is separate and works only on the strings it is given.
 */
#include "interpreter/authoring/test_cases.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace authoring {
namespace {

namespace fs = std::filesystem;

bool isScriptName(const std::string& name) {
  // At least one character must stand before the extension, so ".tvx" alone is no script.
  if (name.size() < 5) return false;
  std::string ext = name.substr(name.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".tvx";
}

TestCase caseOf(const std::string& path) {
  TestCase c;
  c.script = path;
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  // From /work, "t/a.tvx" gives the folder "/work/t" and the stem "t/a": the folder is absolute,
  // while script and stem keep the path as given.
  c.folder = (ec ? fs::path(path) : absolute).parent_path().lexically_normal().string();
  // Normalising can leave a final slash ("/work/t/." becomes "/work/t/"), and with it the folder
  // would not match a mention that ends without one.
  if (c.folder.size() > 1 && c.folder.back() == '/') c.folder.pop_back();
  c.stem = isScriptName(path) ? path.substr(0, path.size() - 4) : path;
  return c;
}

// A byte that would make the folder's name a longer one ("/work/ex" in "/work/ex2").
bool continuesName(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c >= 0x80; }

// Each mention of the folder, as a whole name, becomes the placeholder.
void replaceFolder(std::string& text, const std::string& folder, const std::string& placeholder) {
  if (folder.size() < 2) return;  // "/" would be every path
  for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1)) {
    const size_t after = at + folder.size();
    if (after < text.size() && continuesName(static_cast<unsigned char>(text[after]))) continue;
    text.replace(at, folder.size(), placeholder);
  }
}

}  // namespace

std::string TestCase::fileName() const { return fs::path(script).filename().string(); }

std::vector<TestCase> findCases(const std::vector<std::string>& arguments, std::vector<std::string>& problems) {
  std::vector<std::string> paths;
  for (const std::string& argument : arguments) {
    struct stat st{};
    if (argument.empty() || stat(argument.c_str(), &st) != 0) {
      problems.push_back("no such file or folder: \"" + argument + "\"");
      continue;
    }
    // A file named outright is taken whatever its extension; only the folder search filters by
    // name.
    if (!S_ISDIR(st.st_mode)) {
      paths.push_back(argument);
      continue;
    }
    std::vector<std::string> found;
    std::error_code ec;
    fs::recursive_directory_iterator it(argument, fs::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (it->is_directory(ec) && !it->is_symlink(ec)) {
        // Hidden folders below the argument are not entered. The argument itself is not tested, so
        // a hidden folder can still be searched by naming it.
        if (!name.empty() && name[0] == '.') it.disable_recursion_pending();
        continue;
      }
      if (isScriptName(name) && it->is_regular_file(ec)) found.push_back(it->path().lexically_normal().string());
    }
    if (ec) problems.push_back("cannot read the folder \"" + argument + "\": " + ec.message());
    else if (found.empty()) problems.push_back("no *.tvx script in \"" + argument + "\"");
    paths.insert(paths.end(), found.begin(), found.end());
  }
  // Sorting comes before the duplicate check, so the spelling that sorts first is kept: of
  // "./a.tvx" and "a.tvx" it is "./a.tvx".
  std::sort(paths.begin(), paths.end());
  std::vector<TestCase> cases;
  std::set<std::string> seen;
  for (const std::string& p : paths) {
    std::error_code ec;
    // Links are resolved here, so a script and a link to it count as one case. If that fails, the
    // path as written serves as the identity.
    const std::string identity = fs::weakly_canonical(p, ec).string();
    if (seen.insert(ec ? p : identity).second) cases.push_back(caseOf(p));
  }
  return cases;
}

std::string keptForm(std::string transcript, const std::string& caseFolder, const std::string& programFolder) {
  // The longer first, so that one folder inside the other keeps its own name.
  if (caseFolder.size() >= programFolder.size()) {
    replaceFolder(transcript, caseFolder, "@DIR@");
    replaceFolder(transcript, programFolder, "@BIN@");
  } else {
    replaceFolder(transcript, programFolder, "@BIN@");
    replaceFolder(transcript, caseFolder, "@DIR@");
  }
  return transcript;
}

}  // namespace authoring
