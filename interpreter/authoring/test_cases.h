#pragma once
// The script tests of `tavix --test`: each NAME.tvx is a case, with
// NAME.input (what the user does), NAME.transcript (what the run must show)
// and NAME.png (what its window must look like at the end) beside it.
#include <string>
#include <vector>

namespace authoring {

struct TestCase {
  std::string script;  // the path as given or found: what the report names
  std::string folder;  // its folder, absolute: the run's working directory
  std::string stem;    // the path without ".tvx": the companions' names start so

  std::string fileName() const;  // NAME.tvx, as the run is given it
  std::string input() const { return stem + ".input"; }
  std::string transcript() const { return stem + ".transcript"; }
  std::string picture() const { return stem + ".png"; }
};

// The cases the arguments name: a file is one case, a folder gives every
// *.tvx under it (any case of the extension; hidden folders and links to
// folders are not entered). Sorted by path, each once. A name that is
// neither goes to `problems`.
std::vector<TestCase> findCases(const std::vector<std::string>& arguments, std::vector<std::string>& problems);

// A transcript in the form it is kept in: the case's folder written
// @DIR@ and the folder of the kit's programs (where RUN finds them) @BIN@,
// so that the expectation holds in any checkout and for an installed kit.
std::string keptForm(std::string transcript, const std::string& caseFolder, const std::string& programFolder);

}  // namespace authoring
