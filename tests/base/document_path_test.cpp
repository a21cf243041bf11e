// A document a help names is the one that exists where the user has the
// kit: installed beside the program, or in the source tree it was built from.
#include <gtest/gtest.h>

#include <string>

#include "base/document_path.h"
#include "tests/support/scratch_dir.h"

namespace {

using tavix_test::ScratchDir;

TEST(DocumentPath, NamesTheInstalledDocumentThenTheSourceTreesThenTheBareName) {
  ScratchDir dir;
  dir.write("prefix/bin/tavix", "", 0755);
  dir.write("prefix/share/doc/tavix/testing.md", "# Testing\n");
  dir.dir("prefix/share/doc/tavix/headless.md");  // a folder is no document
  dir.write("src/docs/testing.md", "# Testing\n");
  dir.write("src/docs/headless.md", "# Headless\n");
  dir.write("lone/bin/tavix", "", 0755);
  const std::string installed = dir.path("prefix/bin/tavix");
  const std::string source = dir.path("src");
  struct Case {
    const char* what;
    std::string name, executable, sourceDir, expected;
  };
  const Case cases[] = {
      {"installed, beside the program's bin/", "testing.md", installed, source,
       dir.path("prefix/share/doc/tavix/testing.md")},
      {"not installed: the source tree's", "testing.md", dir.path("lone/bin/tavix"), source,
       dir.path("src/docs/testing.md")},
      {"a folder where the installed one would be", "headless.md", installed, source,
       dir.path("src/docs/headless.md")},
      {"no executable known", "testing.md", "", source, dir.path("src/docs/testing.md")},
      {"in neither", "runtime-images.md", installed, source, "docs/runtime-images.md"},
      {"no source tree either", "testing.md", dir.path("lone/bin/tavix"), "", "docs/testing.md"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(base::documentPath(c.name, c.executable, c.sourceDir), c.expected) << c.what;
}

}  // namespace
