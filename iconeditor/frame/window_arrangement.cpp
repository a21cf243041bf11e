/*
 * Computes window places from screen metrics alone and never touches a window. TilePlan reuses the
 * default Preview places, while CascadePlan steps windows down a diagonal. Both return moves in
 * the order they are to be carried out, which matters because raising windows in that order
 * decides the stacking.
 */
#include "iconeditor/frame/window_arrangement.h"

namespace icon::frame {
namespace {

// The cast cuts toward zero: 1024 * 0.45 is 460.8 and gives 460.
int times(int value, double factor) { return static_cast<int>(value * factor); }

}  // namespace

Place EditDefaultPlace(const ScreenMetrics& m) {
  return {m.width / 2 - 175, m.height / 2 - 197, kEditWidth, kEditHeight};
}

Place PreviewDefaultPlace(int slot, const ScreenMetrics& m) {
  int a = m.captionHeight + m.menuHeight;
  int c = m.width;
  int d = m.height - a;
  bool right = slot == 1 || slot == 3;
  bool bottom = slot >= 2;
  // On a 1000 by 840 screen with bars of 40 in all, d is 800, and slot 3 gets x 510, y 40 + 368 =
  // 408, width 450 and height 320.
  return {right ? times(c, 0.51) : times(c, 0.04), a + (bottom ? times(d, 0.46) : times(d, 0.04)), times(c, 0.45),
          times(d, 0.4)};
}

std::vector<Move> TilePlan(bool editOpen, const std::array<bool, 4>& slotOpen, const ScreenMetrics& m) {
  std::vector<Move> plan;
  for (int i = 0; i < 4; ++i)
    if (slotOpen[static_cast<size_t>(i)]) plan.push_back({i, PreviewDefaultPlace(i, m)});
  if (editOpen) {
    int d = m.height - m.captionHeight - m.menuHeight;
    plan.push_back({kEditWindow, {m.width / 2 - 175, d / 2 - 197, kEditWidth, kEditHeight}});
  }
  return plan;
}

std::vector<Move> CascadePlan(bool editOpen, const std::array<bool, 4>& slotOpen, int from, const ScreenMetrics& m) {
  int a = m.captionHeight + m.frameHeight;
  // Room for five steps is taken off, one for each window there can be. On 1000 by 800 with a step
  // of 24, the size is 680 by 520 and the corners run 80, 104, 128 and so on.
  int width = times(m.width, 0.8) - 5 * a;
  int height = times(m.height, 0.8) - 5 * a;
  int e = times(m.height, 0.1);
  std::vector<Move> plan;
  int y = e;
  if (editOpen) {
    plan.push_back({kEditWindow, {e, e, kEditWidth, kEditHeight}});
    y = e + a;
  }
  auto place = [&](int slot) {
    plan.push_back({slot, {y, y, width, height}});
    y += a;
  };
  for (int i = 0; i < 4; ++i)
    if (slotOpen[static_cast<size_t>(i)] && i != from) place(i);
  if (from != kEditWindow && from >= 0 && from < 4 && slotOpen[static_cast<size_t>(from)]) place(from);
  return plan;
}

}  // namespace icon::frame
