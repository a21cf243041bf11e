// Writes seed inputs for the icon fuzzers from the test fixtures:
//   icon_fuzz_seeds DIR   makes DIR/ico, DIR/rvl, DIR/ica and DIR/ne
#include <filesystem>
#include <string>

#include "tests/iconeditor/fixtures/icon_fixtures.h"

using namespace icon;
using namespace icon::fixtures;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::path root = argv[1];
  // This also makes DIR itself and accepts folders that already exist, so the program can run
  // again on the same DIR. Every folder name passed to put below has to be in this list.
  for (const char* d : {"ico", "rvl", "ica", "ne"}) std::filesystem::create_directories(root / d);
  auto put = [&](const char* d, const char* name, const Bytes& b) { writeFile((root / d / name).string(), b); };

  put("ico", "one", icoFile({icoImage(sampleIcon(1), DefaultColorTable)}));
  put("ico", "two", icoFile({{16, 16, 16, 0, 1, 4, Bytes(296, 0)}, icoImage(sampleIcon(2), DibColorTable)}));
  put("rvl", "three", rvlFile({{"a", 0, sampleIcon(1)}, {"abcdefgh", 1, sampleIcon(2)}, {"~DELETED", 0, {}}}));
  put("ica", "two", icaFile({sampleIcon(1), sampleIcon(2)}));
  // The last number of each group entry matches an icon() number below. Icon 1 is listed by group
  // 1 and by MAIN, so two groups lead to one image.
  put("ne", "groups",
      NeBuilder()
          .group(1, {{16, 16, 16, 2}, {32, 32, 16, 1}})
          .namedGroup("MAIN", {{32, 32, 16, 1}})
          .icon(1, imageBlock(sampleIcon(1), DefaultColorTable))
          .icon(2, Bytes(296, 0))
          .groupNameInTable(1, "first")
          .build());
  put("ne", "shift0",
      NeBuilder(0).group(3, {{32, 32, 16, 3}}).icon(3, imageBlock(sampleIcon(3), DibColorTable)).build());
  return 0;
}
