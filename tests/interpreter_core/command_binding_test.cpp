// A row binds a handler only to a program that reads the handler's values,
// kind for kind and in order, and the call hands each value on as read.
#include <gtest/gtest.h>

#include "interpreter/core/command_binding.h"
#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"

namespace {

using namespace interp;

// What the latest call of probe was handed. The variable is kept by address, so a test can tell
// the caller's own object from a copy.
struct Seen {
  Text text;
  Point point;
  gdi::ColorRef color = 0;
  uint16_t number = 0;
  uint16_t* variable = nullptr;
};
// At file scope because handler<probe>() takes the function itself as a template argument: probe
// can capture nothing, so its arguments leave it through here.
Seen seen;

Msg probe(CommandContext&, Text text, Point point, gdi::ColorRef color, uint16_t number, uint16_t& variable) {
  seen = {text, point, color, number, &variable};
  return Msg::AnsiCodeRange;  // any text: the call must pass it back
}

// Five values among six punctuation steps. Only Str, Point, Color, Num and NumVar answer to a
// parameter of probe; Open, Comma and Close hand nothing on.
constexpr SyntaxProgram kProbeProgram = {Op::Open, Op::Str,   Op::Comma, Op::Point, Op::Comma, Op::Color,
                                         Op::Comma, Op::Num,  Op::Comma, Op::NumVar, Op::Close};

struct BindingCase {
  const char* name;
  SyntaxProgram program;
  bool binds;
};

const BindingCase kBindings[] = {
    {"the handler's kinds in its order", kProbeProgram, true},
    {"a number where the colour is", {Op::Str, Op::Point, Op::Num, Op::Num, Op::NumVar}, false},
    {"two values swapped", {Op::Str, Op::Point, Op::Color, Op::NumVar, Op::Num}, false},
    {"one value short", {Op::Str, Op::Point, Op::Color, Op::Num}, false},
    {"one value more", {Op::Str, Op::Point, Op::Color, Op::Num, Op::NumVar, Op::Num}, false},
    {"punctuation anywhere between", {Op::Comma, Op::Str, Op::Point, Op::Open, Op::Color, Op::Num, Op::NumVar}, true},
};

TEST(CommandBinding, AProgramBindsOnlyTheHandlersKindsInOrder) {
  for (const BindingCase& c : kBindings) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bindsTo(c.program, handler<probe>()), c.binds);
  }
  static_assert(bindsTo(kProbeProgram, handler<probe>()), "checked when the table compiles");
}

TEST(CommandBinding, TheCallHandsOnEachValueAsRead) {
  ArgBlock block{};
  uint16_t variable = 7;
  // One slot for each value and none for punctuation: arg[1] is the point and arg[2] the colour,
  // although commas stand between them in kProbeProgram. So count is 5, not the program's 11
  // steps.
  block.arg[0].text = {"abc", 3};
  block.arg[1].point = {10, 20};
  block.arg[2].color = 0x00030201;
  block.arg[3].number = 65535;
  block.arg[4].numeric = &variable;
  block.count = 5;
  platform::headless::HeadlessPlatform platform{platform::headless::Options{}};
  Interpreter interpreter(platform);
  CommandContext context(interpreter);
  EXPECT_EQ(handler<probe>().invoke(context, block), Msg::AnsiCodeRange);
  EXPECT_EQ(seen.text.view(), "abc");
  EXPECT_EQ(seen.point.x, 10);
  EXPECT_EQ(seen.point.y, 20);
  EXPECT_EQ(seen.color, 0x00030201u);
  EXPECT_EQ(seen.number, 65535);
  // Comparing the value 7 would not do: a handler that writes to its variable must reach the
  // caller's.
  EXPECT_EQ(seen.variable, &variable);
}

}  // namespace
