// A made and stamped runtime image in a real window under Xvfb and openbox:
// its title, the stamped icon as _NET_WM_ICON, the module name as its
// application name, and the frame its style word asks for.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "packaging/build_constants.h"
#include "packaging/icon_pixels.h"
#include "tests/packaging/runtime_images.h"
#include "tests/support/xvfb_desktop.h"

namespace {

namespace build = packaging::build;
using tavix_test::ScratchDir;
using tavix_test::XvfbDesktop;

// A 32 x 32 icon file: left half red, right half green, top-left corner
// transparent, so the colours, the row order and the mask all show.
std::string iconFile() {
  std::string image(744, '\0');
  image[0] = 40;
  image[4] = 32;
  image[8] = 64;
  image[12] = 1;
  image[14] = 4;
  image[40 + 4 * 1 + 2] = '\xFF';  // colour 1: red (blue, green, red, 0)
  image[40 + 4 * 2 + 1] = '\xFF';  // colour 2: green
  for (int row = 0; row < 32; ++row)
    for (int pair = 0; pair < 16; ++pair) image[104 + row * 16 + pair] = pair < 8 ? '\x11' : '\x22';
  image[104 + 31 * 16] = 0x01;         // the top row is stored last: its first pixel black
  image[104 + 512 + 31 * 4] = '\x80';  // and masked, so transparent
  return tavix_test::icoHeader() + image;
}

std::string windowOf(const std::string& title) {
  std::string id;
  tavix_test::waitUntil([&] {
    std::istringstream ids(XvfbDesktop::run("xdotool search --name '^" + title + "$' 2>/dev/null"));
    ids >> id;
    return !id.empty() && XvfbDesktop::run("xprop -id " + id + " _NET_FRAME_EXTENTS").find("=") != std::string::npos;
  }, 10000);
  return id;
}

std::vector<uint32_t> iconProperty(const std::string& window) {
  // As plain numbers: xprop draws icons as text pictures by default.
  std::string text = XvfbDesktop::run("xprop -id " + window + " -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON");
  const size_t eq = text.find('=');
  std::vector<uint32_t> values;
  if (eq == std::string::npos) return values;
  for (char& c : text)
    if (c == ',') c = ' ';
  std::istringstream in(text.substr(eq + 1));
  for (uint64_t v; in >> v;) values.push_back(static_cast<uint32_t>(v));
  return values;
}

class DesktopImage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
    tavix_test::writeFile(dir / "wait.tvx", "WaitInput()\r\n");
    tavix_test::writeFile(dir / "icon.ico", iconFile());
    ASSERT_EQ(tavix_test::makeImage(dir / "wait.tvx", dir / "image").exitCode, 0);
  }
  void stamp(const std::string& style) {
    tavix_test::RunOptions noBoxes;
    noBoxes.env["QT_QPA_PLATFORM"] = "offscreen";  // any error shows as a line, not a box
    noBoxes.env["TAVIX_CLIPBOARD"] = dir / "clipboard";
    const auto r = tavix_test::runWithoutDisplay(tavix_test::builtProgram("TVX_embd"),
                                                 {dir / "image", dir / "icon.ico", "Shown", style}, noBoxes);
    ASSERT_NE(tavix_test::readFile(dir / "clipboard").find("Successfully wrote icon"), std::string::npos) << r.err;
  }

  XvfbDesktop desktop;
  ScratchDir dir;
};

TEST_F(DesktopImage, ShowsTheStampedIconNameAndResizableFrame) {
  stamp("11001100");  // WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
  tavix_test::RunningProgram running({dir / "image"});
  const std::string window = windowOf("Tavix Runtime");
  ASSERT_FALSE(window.empty());
  const std::vector<uint32_t> icon = iconProperty(window);
  ASSERT_GE(icon.size(), 2u + 1024u);
  ASSERT_EQ(icon[0], 32u);
  ASSERT_EQ(icon[1], 32u);
  const std::string image = tavix_test::readFile(dir / "image");
  const std::vector<uint32_t> expected =
      packaging::iconToArgb(reinterpret_cast<const uint8_t*>(image.data() + build::kIconOffset));
  EXPECT_EQ(std::vector<uint32_t>(icon.begin() + 2, icon.begin() + 2 + 1024), expected);
  EXPECT_EQ(expected[0], 0u);            // transparent corner
  EXPECT_EQ(expected[1], 0xFFFF0000u);   // red left half
  EXPECT_EQ(expected[31], 0xFF00FF00u);  // green right half
  EXPECT_NE(XvfbDesktop::run("xprop -id " + window + " WM_CLASS").find("\"SHOWN\""), std::string::npos);
  // A captioned frame drawn by the window manager, and no fixed size.
  const std::string extents = XvfbDesktop::run("xprop -id " + window + " _NET_FRAME_EXTENTS");
  EXPECT_EQ(extents.find("= 0, 0, 0, 0"), std::string::npos) << extents;
  const std::string hints = XvfbDesktop::run("xprop -id " + window + " WM_NORMAL_HINTS");
  EXPECT_EQ(hints.find("program specified maximum size"), std::string::npos) << hints;
}

TEST_F(DesktopImage, APopUpStyleHasNoFrame) {
  stamp("0");  // WS_POPUP alone
  tavix_test::RunningProgram running({dir / "image"});
  const std::string window = windowOf("Tavix Runtime");
  ASSERT_FALSE(window.empty());
  const std::string extents = XvfbDesktop::run("xprop -id " + window + " _NET_FRAME_EXTENTS");
  EXPECT_NE(extents.find("= 0, 0, 0, 0"), std::string::npos) << extents;
}

TEST_F(DesktopImage, TheTemplatesOwnStyleKeepsItsSize) {
  tavix_test::RunningProgram running({dir / "image"});  // unstamped: 0x00CA, no WS_THICKFRAME
  const std::string window = windowOf("Tavix Runtime");
  ASSERT_FALSE(window.empty());
  const std::string hints = XvfbDesktop::run("xprop -id " + window + " WM_NORMAL_HINTS");
  EXPECT_NE(hints.find("program specified maximum size"), std::string::npos) << hints;
  EXPECT_NE(XvfbDesktop::run("xprop -id " + window + " WM_CLASS").find("\"TAVIX\""), std::string::npos);
}

TEST_F(DesktopImage, ACopyElsewhereStillOpensItsWindow) {
  // The display side travels inside the image: a copy in a folder of its
  // own, away from the build's programs, shows its window all the same.
  ScratchDir elsewhere;
  const std::string copy = elsewhere / "copied";
  tavix_test::writeFile(copy, tavix_test::readFile(dir / "image"));
  ASSERT_EQ(chmod(copy.c_str(), 0755), 0);
  tavix_test::RunningProgram running({copy});
  EXPECT_FALSE(windowOf("Tavix Runtime").empty());
  EXPECT_TRUE(running.running());
}

}  // namespace
