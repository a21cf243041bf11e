// The captions a script knows the windows it started by.
#include <gtest/gtest.h>

#include <set>

#include "platform/x11/started_windows.h"

namespace platform::x11 {
namespace {

TEST(StartedWindows, AStartedWindowIsFoundByEveryCaptionTheScriptKnewItByWhileItLives) {
  StartedWindows started;
  std::set<uint32_t> alive{10, 20, 30};
  const auto isAlive = [&](uint32_t w) { return alive.count(w) > 0; };
  started.started(10, "notes.tvx - Mousepad");
  started.known(10, "*notes.tvx - Mousepad");  // read back once it changed
  started.known(30, "Other");                   // not one we started
  EXPECT_EQ(started.find("NOTES.TVX - mousepad", isAlive), std::optional<uint32_t>(10)) << "any case";
  EXPECT_EQ(started.find("*notes.tvx - Mousepad", isAlive), std::optional<uint32_t>(10));
  EXPECT_EQ(started.find("Other", isAlive), std::nullopt);
  EXPECT_EQ(started.find("notes.tvx", isAlive), std::nullopt) << "whole captions only";
  // Two programs started under one title: the later one.
  started.started(20, "notes.tvx - Mousepad");
  EXPECT_EQ(started.find("notes.tvx - Mousepad", isAlive), std::optional<uint32_t>(20));
  // Gone windows are forgotten, also once their id is used again.
  alive.erase(20);
  alive.erase(10);
  EXPECT_EQ(started.find("notes.tvx - Mousepad", isAlive), std::nullopt);
  alive.insert(10);
  EXPECT_EQ(started.find("notes.tvx - Mousepad", isAlive), std::nullopt);
}

}  // namespace
}  // namespace platform::x11
