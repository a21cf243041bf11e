// Default places, tile and cascade on a 1280 x 1024 screen.
#include <gtest/gtest.h>

#include "iconeditor/frame/window_arrangement.h"

namespace icon::frame {
namespace {

// Width and height come first. The arrangements below add the smaller numbers to them, so changing
// one here shifts the expected places.
const ScreenMetrics kScreen{1280, 1024, 20, 19, 4};

// Here 39 is 20 + 19 and 985 is 1024 - 39. The width 576 is 45 percent of 1280, and the height 394
// is 40 percent of 985.
TEST(RavelleArrangement, PreviewSlotsFillTheFourQuarters) {
  // a = 39, d = 985: width 576, height 394.
  EXPECT_EQ(PreviewDefaultPlace(0, kScreen), (Place{51, 78, 576, 394}));
  EXPECT_EQ(PreviewDefaultPlace(1, kScreen), (Place{652, 78, 576, 394}));
  EXPECT_EQ(PreviewDefaultPlace(2, kScreen), (Place{51, 492, 576, 394}));
  EXPECT_EQ(PreviewDefaultPlace(3, kScreen), (Place{652, 492, 576, 394}));
  // Centred across the screen: (1280 - 350) / 2 = 465.
  EXPECT_EQ(EditDefaultPlace(kScreen), (Place{465, 315, 350, 395}));
}

TEST(RavelleArrangement, TileLeavesTheEditWindowLastInTheMiddle) {
  auto plan = TilePlan(true, {true, false, true, false}, kScreen);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0], (Move{0, PreviewDefaultPlace(0, kScreen)}));
  EXPECT_EQ(plan[1], (Move{2, PreviewDefaultPlace(2, kScreen)}));
  // Slots 1 and 3 are empty and get no move. The Edit window sits 20 higher than its default
  // place, at 295 instead of 315.
  EXPECT_EQ(plan[2], (Move{kEditWindow, {465, 295, 350, 395}}));
}

TEST(RavelleArrangement, CascadeEndsWithTheWindowItCameFrom) {
  // a = 24, W = 1024 - 120, H = 819 - 120, e = 102.
  auto plan = CascadePlan(true, {true, true, false, true}, 1, kScreen);
  ASSERT_EQ(plan.size(), 4u);
  // Each window is 24 further right and down: 102, 126, 150, 174. The empty slot 2 takes up no
  // step, slot 1 is held back to the end because the command came from it, and the Edit window
  // keeps its own size while the previews get 904 by 699.
  EXPECT_EQ(plan[0], (Move{kEditWindow, {102, 102, 350, 395}}));
  EXPECT_EQ(plan[1], (Move{0, {126, 126, 904, 699}}));
  EXPECT_EQ(plan[2], (Move{3, {150, 150, 904, 699}}));
  EXPECT_EQ(plan[3], (Move{1, {174, 174, 904, 699}}));

  auto fromEdit = CascadePlan(false, {false, true, false, false}, kEditWindow, kScreen);
  ASSERT_EQ(fromEdit.size(), 1u);
  EXPECT_EQ(fromEdit[0], (Move{1, {102, 102, 904, 699}})) << "no Edit window: the first starts at e";
}

}  // namespace
}  // namespace icon::frame
