// What this build's interpreter and tools must agree on, checked against
// the built files: the identity text, the flag, the marker and script
// offsets, the search start, and the stamped fields the interpreter reads.
#include <gtest/gtest.h>

#include <cstring>

#include "packaging/appended_script.h"
#include "packaging/block_layout.h"
#include "packaging/build_constants.h"
#include "packaging/elf_extent.h"
#include "packaging/runtime_block.h"
#include "packaging/tavix_icon.h"
#include "tests/packaging/runtime_images.h"

namespace {

namespace build = packaging::build;
using tavix_test::builtProgram;
using tavix_test::readFile;
using tavix_test::ScratchDir;

class Consistency : public ::testing::Test {
 protected:
  // Must stay declared before tavix, which is read from it: members are initialised in the order
  // of declaration.
  const std::string tavixPath = builtProgram("tavix");
  const std::string tavix = readFile(tavixPath);
};

TEST_F(Consistency, TheIdentityTextIsTheOneBothToolsHold) {
  // Has to be an ASSERT: substr throws when its start lies past the end, so a file that is too
  // short must stop the test here.
  ASSERT_GE(tavix.size(), build::kIdentityOffset + packaging::kIdentityLength + 2);
  EXPECT_EQ(tavix.substr(build::kIdentityOffset, packaging::kIdentityLength), packaging::kIdentityText);
  EXPECT_EQ(tavix.substr(build::kReservedWordOffset, 2), std::string(2, '\0'));
  // The text is stored with its length in the single byte before it, so that byte changes whenever
  // the text does.
  EXPECT_EQ(tavix[build::kIdentityOffset - 1], static_cast<char>(packaging::kIdentityLength));
}

// The layout is worked out afresh from the built file and compared with the constants. A
// difference means that the constants no longer describe this interpreter, and writing at them
// would hit other bytes.
TEST_F(Consistency, TheLayoutReadAgainIsTheOneTheToolsWereBuiltWith) {
  std::string error;
  const auto layout = packaging::readImageLayout(tavixPath, error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->moduleNameOffset, build::kModuleNameOffset);
  EXPECT_EQ(layout->identityOffset, build::kIdentityOffset);
  EXPECT_EQ(layout->reservedWordOffset, build::kReservedWordOffset);
  EXPECT_EQ(layout->styleByteOffset, build::kStyleByteOffset);
  EXPECT_EQ(layout->flagWriteOffset, build::kFlagWriteOffset);
  EXPECT_EQ(layout->iconWriteOffset, build::kIconWriteOffset);
  EXPECT_EQ(layout->markerOffset, build::kMarkerOffset);
  EXPECT_EQ(layout->markerSearchStart, build::kMarkerSearchStart);
}

TEST_F(Consistency, TheMakerWritesTheHighByteOfTheFlagTheInterpreterReads) {
  // The flag is stored low byte first, so a 1 written one byte further on is its high byte: the
  // bytes 00 01 read as 0x0100.
  EXPECT_EQ(build::kFlagWriteOffset, build::kFlagOffset + 1);
  EXPECT_EQ(tavix.substr(build::kFlagOffset, 3), std::string(3, '\0'));
  ScratchDir dir;
  tavix_test::writeFile(dir / "s.tvx", tavix_test::messageScript("flag"));
  ASSERT_EQ(tavix_test::makeImage(dir / "s.tvx", dir / "image").exitCode, 0);
  const std::string image = readFile(dir / "image");
  // The third byte shows that the write did not run past the two-byte flag. The explicit length is
  // needed because the text begins with a zero, which would otherwise end it at once.
  EXPECT_EQ(image.substr(build::kFlagOffset, 3), std::string("\0\x01\0", 3));  // flag 0x0100
  EXPECT_NE(tavix_test::runHeadless(dir / "image").out.find("title=\"Tavix Runtime\""), std::string::npos);
  // Any non-zero flag makes a runtime image; zero makes the plain interpreter again.
  tavix_test::patchFile(dir / "image", build::kFlagOffset, std::string("\x01\0", 2));
  EXPECT_NE(tavix_test::runHeadless(dir / "image").out.find("text=\"flag\""), std::string::npos);
  tavix_test::patchFile(dir / "image", build::kFlagOffset, std::string("\0\0", 2));
  // The image still has its script appended, but with a zero flag it takes the script from the
  // command line, and the title shows that file's path.
  const std::string plain = tavix_test::runHeadless(dir / "image", {dir / "s.tvx"}).out;
  EXPECT_NE(plain.find("title=\"Tavix - " + dir / "s.tvx\""), std::string::npos) << plain;
}

TEST_F(Consistency, TheMarkerStandsAtTheTemplatesEndAndTheSearchFindsNothingBefore) {
  EXPECT_EQ(build::kMarkerOffset, tavix.size());
  // The ELF content must reach the very end of the file, since the marker is appended there and
  // the script follows directly after it.
  EXPECT_EQ(packaging::elfContentEnd(tavixPath), tavix.size());
  EXPECT_EQ(build::kScriptOffset, build::kMarkerOffset + packaging::kMarkerLength);
  ASSERT_LE(build::kMarkerSearchStart, build::kMarkerOffset);
  const auto* bytes = reinterpret_cast<const uint8_t*>(tavix.data());
  // Tries each start at which a whole marker fits before the marker's own place. With a search
  // start of 100, a marker of 4 bytes and its place at 110, that is 100 to 106. A match here would
  // be met before the real marker, and the script would be read from the wrong offset.
  for (uint64_t at = build::kMarkerSearchStart; at + packaging::kMarkerLength <= build::kMarkerOffset; ++at)
    ASSERT_FALSE(packaging::isScriptMarker(bytes + at)) << "a marker-like text at " << at;
}

TEST_F(Consistency, TheStampedFieldsAreTheInterpretersNameStyleAndIcon) {
  EXPECT_EQ(tavix.substr(build::kModuleNameOffset, 5), "TAVIX");
  EXPECT_EQ(tavix.substr(build::kStyleByteOffset, 2), std::string("\xCA\0", 2));
  EXPECT_EQ(std::memcmp(tavix.data() + build::kIconOffset, packaging::kTavixIcon, packaging::kIconImageSize), 0);
  EXPECT_EQ(build::kIconWriteOffset, build::kIconOffset + 4);
  // A stamped image: the interpreter takes the name and the style from there.
  ScratchDir dir;
  tavix_test::writeFile(dir / "s.tvx", tavix_test::messageScript("stamped"));
  ASSERT_EQ(tavix_test::makeImage(dir / "s.tvx", dir / "image").exitCode, 0);
  tavix_test::writeFile(dir / "i.ico", tavix_test::sixteenColourIcon('\0'));
  // Stamps the finished image in place, so it must come after makeImage and before the run that
  // reads the fields back.
  tavix_test::runEmbd(dir, {dir / "image", dir / "i.ico", "qwert", "11000100"});
  const std::string run = tavix_test::runHeadless(dir / "image").out;
  // The argument 11000100 is binary for 0xC4, which appears as bits 16 to 23 of the style.
  EXPECT_NE(run.find("style=0x00C40000"), std::string::npos) << run;
  // The name was given as "qwert", so it is put into capitals somewhere between the tool's
  // argument and this output.
  EXPECT_NE(run.find("app=\"QWERT\""), std::string::npos) << run;
}

}  // namespace
