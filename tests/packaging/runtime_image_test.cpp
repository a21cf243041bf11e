// Runtime images made with TVX_make's command-line form and run headless:
// script sizes, marker texts in scripts, templates that are runtime images,
// failed writes, and images moved elsewhere.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "packaging/build_constants.h"
#include "tests/packaging/runtime_images.h"

namespace {

namespace build = packaging::build;
using tavix_test::makeImage;
using tavix_test::readFile;
using tavix_test::runHeadless;
using tavix_test::ScratchDir;
using tavix_test::writeFile;

constexpr char kRuntimeTitle[] = "window created title=\"Tavix Runtime\"";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A script of exactly size bytes that shows text and ends; the rest is blanks.
std::string scriptOfSize(size_t size, const std::string& text) {
  // Padding or cutting gives the exact length. With size 0 the result is empty; below the length
  // of the message script it is a cut-off statement, so callers that want the text shown need a
  // larger size.
  std::string s = tavix_test::messageScript(text);
  if (s.size() < size) s += std::string(size - s.size(), ' ');
  return s.substr(0, size);
}

TEST(RuntimeImage, RunsItsOwnScriptForEverySizeUpToTheLimit) {
  ScratchDir dir;
  struct Case {
    size_t size;
    bool showsText;
  };
  // The two ends of the permitted range and the smallest script that is not empty. 65533 bytes is
  // the largest size an image accepts when it starts.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{65533, true}}) {
    SCOPED_TRACE(c.size);
    // Cut to one byte, the message script would be a lone "M". A line break is used instead, so
    // that the script has nothing to run.
    writeFile(dir / "s.tvx", c.size == 1 ? std::string("\n") : scriptOfSize(c.size, "own script"));
    const auto made = makeImage(dir / "s.tvx", dir / "image");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(has(made.err, "Final Runtime EXE file successfully created.")) << made.err;
    // The script is the last part of the image and is stored without padding: an empty one gives a
    // file of exactly kScriptOffset bytes.
    EXPECT_EQ(readFile(dir / "image").size(), build::kScriptOffset + c.size);
    const auto run = runHeadless(dir / "image");
    EXPECT_TRUE(has(run.out, kRuntimeTitle)) << run.out;
    EXPECT_TRUE(has(run.out, "item id=55555 text=\"&About Tavix Runtime...\"")) << run.out;
    EXPECT_EQ(has(run.out, "text=\"own script\""), c.showsText) << run.out;
    // The message script stops at its own End statement; the scripts of 0 and 1 bytes run out,
    // which the transcript reports with another reason.
    EXPECT_TRUE(has(run.out, c.showsText ? "end reason=\"END\"" : "end reason=\"end of script\"")) << run.out;
  }
}

TEST(RuntimeImage, AScriptOneByteTooLargeIsRefusedWhenTheImageStarts) {
  // TVX_make refuses to make such an image; one grown behind its back.
  ScratchDir dir;
  writeFile(dir / "s.tvx", scriptOfSize(65533, "never"));
  ASSERT_EQ(makeImage(dir / "s.tvx", dir / "image").exitCode, 0);
  std::ofstream(dir / "image", std::ios::binary | std::ios::app) << ' ';
  const auto run = runHeadless(dir / "image");
  EXPECT_TRUE(has(run.out, "messagebox caption=\"Tavix - \" text=\"Script file is larger than 65533 bytes\""))
      << run.out;
  EXPECT_FALSE(has(run.out, "never"));
}

TEST(RuntimeImage, MarkerTextsInsideTheScriptAreHarmless) {
  ScratchDir dir;
  const std::string marker("SCRIPT STARTS HERE\0", 19);
  writeFile(dir / "s.tvx", tavix_test::messageScript("first") + "{ " + marker + " }\r\n" + marker);
  // Made anyway: the check sees the marker behind End as a statement that cannot run.
  ASSERT_EQ(tavix_test::runWithoutDisplay(tavix_test::builtProgram("TVX_make"),
                                          {"--anyway", "--script", dir / "s.tvx", "--output", dir / "image"})
                .exitCode,
            0);
  const auto run = runHeadless(dir / "image");
  EXPECT_TRUE(has(run.out, "text=\"first\"")) << run.out;
  EXPECT_FALSE(has(run.out, "Cannot read the script file")) << run.out;
}

TEST(RuntimeImage, IgnoresItsCommandLineAndRunsWhereverItIsCopied) {
  ScratchDir dir, elsewhere;
  writeFile(dir / "s.tvx", tavix_test::messageScript("moved"));
  ASSERT_EQ(makeImage(dir / "s.tvx", dir / "image").exitCode, 0);
  std::filesystem::copy_file(dir / "image", elsewhere / "Renamed Program",
                             std::filesystem::copy_options::overwrite_existing);
  // With the first image gone, the copy cannot be reading its script from the place where it was
  // made.
  std::filesystem::remove(dir / "image");
  tavix_test::RunOptions options;
  options.workingDirectory = "/";
  // The arguments name another script and repeat an option, yet the image has to show its own
  // text.
  const auto run = runHeadless(elsewhere / "Renamed Program", {"--", "other.tvx", "--headless"}, options);
  EXPECT_TRUE(has(run.out, kRuntimeTitle)) << run.out;
  EXPECT_TRUE(has(run.out, "text=\"moved\"")) << run.out;
}

TEST(RuntimeImage, ARuntimeImageAsTemplateGivesOnlyItsTemplatePart) {
  ScratchDir dir;
  // The old script is far longer than the new one, so any part of it left behind would show in the
  // size or in the search below.
  writeFile(dir / "long.tvx", scriptOfSize(5000, "old long script"));
  writeFile(dir / "short.tvx", tavix_test::messageScript("new"));
  ASSERT_EQ(makeImage(dir / "long.tvx", dir / "old").exitCode, 0);
  const auto made = makeImage(dir / "short.tvx", dir / "new", dir / "old");
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const std::string image = readFile(dir / "new");
  EXPECT_EQ(image.size(), build::kScriptOffset + readFile(dir / "short.tvx").size());
  EXPECT_FALSE(has(image.substr(build::kMarkerOffset), "old long script"));
  EXPECT_TRUE(has(runHeadless(dir / "new").out, "text=\"new\""));
  // Made over its own template: read whole before the new one replaces it.
  ASSERT_EQ(makeImage(dir / "short.tvx", dir / "old", dir / "old").exitCode, 0);
  // Same script and same template part, so the result must equal the earlier image byte for byte,
  // even though output and template are one file.
  EXPECT_EQ(readFile(dir / "old"), image);
}

TEST(RuntimeImage, AFailedWriteIsReportedAndLeavesWhatStoodBefore) {
  ScratchDir dir;
  writeFile(dir / "s.tvx", tavix_test::messageScript("x"));
  writeFile(dir / "image", "what stood here");
  tavix_test::RunOptions tight;
  tight.fileSizeLimit = build::kMarkerOffset / 2;  // the copy of the template fails half-way
  const auto made = makeImage(dir / "s.tvx", dir / "image", tavix_test::builtProgram("tavix"), tight);
  EXPECT_EQ(made.exitCode, 1);
  EXPECT_TRUE(has(made.err, "Error writing to final Runtime executable file")) << made.err;
  EXPECT_FALSE(has(made.err, "successfully"));
  EXPECT_EQ(readFile(dir / "image"), "what stood here");
  // Lets the template part through and stops in the script: 100 bytes are to be written where only
  // 10 fit.
  tight.fileSizeLimit = build::kScriptOffset + 10;  // the script does not fit
  writeFile(dir / "s.tvx", std::string(100, ' '));
  EXPECT_EQ(makeImage(dir / "s.tvx", dir / "new", tavix_test::builtProgram("tavix"), tight).exitCode, 1);
  EXPECT_FALSE(tavix_test::fileExists(dir / "new"));
  // The two entries are s.tvx and the untouched image.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no temporary left
}

TEST(RuntimeImage, MadeImagesAreExecutable) {
  ScratchDir dir;
  writeFile(dir / "s.tvx", "");
  ASSERT_EQ(makeImage(dir / "s.tvx", dir / "image").exitCode, 0);
  struct stat st {};
  ASSERT_EQ(stat((dir / "image").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
}

}  // namespace
