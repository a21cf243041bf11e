/*
 * Builds Qt menu bars from MenuItem trees and checks their texts, states and the ids they send.
 * The helpers make the tree, buildMenuBar turns it into menus, and a chosen command calls the
 * sink, which the fixture records in chosen. A pop-up for the right end is missing from the bar's
 * own actions and stands in a second QMenuBar, the corner widget, so the tests look for it there.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "platform/qt/menu_builder.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform::qt {
namespace {

// Leaves kind at its default, which stands for a plain command.
MenuItem command(unsigned id, std::string text, bool checked = false, bool grayed = false) {
  MenuItem item;
  item.id = id;
  item.text = std::move(text);
  item.checked = checked;
  item.grayed = grayed;
  return item;
}

// The right flag is one way to the right end; a leading byte 8 in the text is the other.
MenuItem popup(std::string text, std::vector<MenuItem> items, bool right = false) {
  MenuItem item;
  item.kind = MenuItem::Kind::Popup;
  item.text = std::move(text);
  item.items = std::move(items);
  item.rightJustified = right;
  return item;
}

MenuItem separator() {
  MenuItem item;
  item.kind = MenuItem::Kind::Separator;
  return item;
}

// The bar SETMENU builds for: a pop-up (id 1) with items 2 and 3, a
// top-level command 4, and the About pop-up at the right end.
MenuBar scriptBar() {
  return {popup("&File", {command(2, "&Open", true), separator(), command(3, "E&xit", false, true)}),
          command(4, "&Run"), popup("     ", {command(55555, "&About Tavix...")}, true)};
}

class MenuBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override { tavix_test::testApp(); }
  std::vector<unsigned> chosen;
  // Captures the fixture, so a bar using it mustn't outlive the test; the bars are locals of the
  // test bodies.
  CommandSink sink = [this](unsigned id) { chosen.push_back(id); };
};

TEST_F(MenuBuilderTest, BuildsPopupsCommandsSeparatorsAndStates) {
  std::unique_ptr<QMenuBar> bar(buildMenuBar(scriptBar(), sink));
  const QList<QAction*> top = bar->actions();
  ASSERT_EQ(top.size(), 2);  // the right-end pop-up lives in the corner
  QMenu* file = top[0]->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title(), "&File");
  const QList<QAction*> items = file->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "&Open");
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "E&xit");
  EXPECT_FALSE(items[2]->isEnabled());
  EXPECT_FALSE(items[2]->isChecked());
  EXPECT_EQ(top[1]->text(), "&Run");
  EXPECT_EQ(top[1]->menu(), nullptr);
}

TEST_F(MenuBuilderTest, ChoosingAnItemSendsItsIdAndKeepsTheCheckMark) {
  std::unique_ptr<QMenuBar> bar(buildMenuBar(scriptBar(), sink));
  QAction* open = bar->actions()[0]->menu()->actions()[0];
  // Qt flips the mark of a checkable action when it is triggered, so Open would lose its mark here
  // unless the builder puts it back.
  open->trigger();
  EXPECT_TRUE(open->isChecked());  // only the interpreter changes check marks
  bar->actions()[1]->trigger();
  EXPECT_EQ(chosen, (std::vector<unsigned>{2, 4}));
}

TEST_F(MenuBuilderTest, RightJustifiedPopupStandsInTheCorner) {
  std::unique_ptr<QMenuBar> bar(buildMenuBar(scriptBar(), sink));
  // The cast gives null both for a missing corner widget and for one of another type.
  auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 1);
  QMenu* about = corner->actions()[0]->menu();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->title().trimmed().isEmpty());
  EXPECT_FALSE(about->title().isEmpty());  // blank, but wide enough to click
  about->actions()[0]->trigger();
  EXPECT_EQ(chosen, (std::vector<unsigned>{55555}));
}

TEST_F(MenuBuilderTest, ByteEightPlacesAPopupAtTheRightEnd) {
  // The right flag stays false here, so only the byte 8 can move this pop-up.
  MenuItem resourceMenu = popup("\b     ", {command(55555, "&About Tavix...")});
  EXPECT_TRUE(placedAtRightEnd(resourceMenu));
  EXPECT_EQ(popupTitle("\b     ").trimmed(), "");
  // The byte is a marker and is cut from the title.
  EXPECT_EQ(popupTitle("\bHelp"), "Help");
  EXPECT_FALSE(placedAtRightEnd(popup("&Edit", {})));
  // The double ampersand must stay doubled, since Qt too shows it as one literal ampersand.
  EXPECT_EQ(popupTitle("Caf\xe9 && more"), QString::fromUtf8("Caf\xc3\xa9 && more"));
  std::unique_ptr<QMenuBar> bar(buildMenuBar({resourceMenu}, sink));
  // The only pop-up went to the corner, so nothing is left in the bar itself.
  EXPECT_TRUE(bar->actions().isEmpty());
  EXPECT_NE(bar->cornerWidget(Qt::TopRightCorner), nullptr);
}

}  // namespace
}  // namespace platform::qt
