// How the transcript writes a text: what a terminal would obey, C0 and C1
// controls alike, is escaped; every character is kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/transcript.h"

namespace {

using platform::headless::quote;
using platform::headless::quoteHost;

TEST(TranscriptQuote, ControlsAreEscapedAndCharactersKept) {
  struct Case {
    std::string cp1252, written;
  } cases[] = {
      {"plain \"q\" \\", "\"plain \\\"q\\\" \\\\\""},
      {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
      {"\x1b[31mred", "\"\\x1B[31mred\""},
      // Windows-1252 leaves these five undefined; as UTF-8 they are C1
      // controls (0x90 starts a device control string, 0x9D an OSC).
      {"\x81\x8D\x8F\x90\x9D", "\"\\x81\\x8D\\x8F\\x90\\x9D\""},
      {"caf\xE9 \x80 \x9B", "\"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\xBA\""},  // é € ›: characters
  };
  for (const Case& c : cases) EXPECT_EQ(quote(c.cp1252), c.written) << c.cp1252;
  // A host path: its bytes as they are, but for controls.
  EXPECT_EQ(quoteHost("/tmp/x\xC2\x9D" "0;t\x07y \xF0\x9F\x98\x80"), "\"/tmp/x\\x9D0;t\\x07y \xF0\x9F\x98\x80\"");
}

}  // namespace
