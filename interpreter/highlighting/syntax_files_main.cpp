// Writes the editors' syntax files into a folder, made from the
// interpreter's tables: tvx-syntax-files FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "interpreter/highlighting/syntax_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: tvx-syntax-files FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const highlighting::SyntaxFile& f : highlighting::syntaxFiles(highlighting::languageWords())) {
    const std::filesystem::path path = folder / f.path;
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the stream below fails to
    // open and the test after close reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << f.text;
    // Closing writes out what is still buffered, so a late failure shows in the test.
    out.close();
    if (!out) {
      std::fprintf(stderr, "tvx-syntax-files: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
