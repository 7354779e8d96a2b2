/*
 * Checks when list-box handlers run relative to the selection, and where anchored controls land
 * after a window resize. ListOwner logs every handler call as text in `calls`. The ListCells
 * fixture wires one list box, "Topics", to a cell-click handler and a change handler through
 * CreateControls. The tests then compare the log and ListIndex after each click or choice. The
 * anchor tests resize a window and compare a control's Bounds against the expected rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/event_hooks.h"

namespace krv::ui {
namespace {

struct ListOwner {
  bool Topics_CellClick(ListBox& list, int row, int column, int x, int y) {
    // Logs the row's text, the column, the click point and the ListIndex at that moment; a logged
    // index of -1 shows the handler ran before the row was chosen.
    calls.push_back("click " + list.Rows()[static_cast<size_t>(row)] + " " + std::to_string(column) + " " +
                    std::to_string(x) + "," + std::to_string(y) + " selected " + std::to_string(list.ListIndex()));
    // The return value is ClickCell's result: true consumes the click and leaves the selection
    // unchanged.
    return consume;
  }
  void Topics_Change(ListBox& list) { calls.push_back("change " + std::to_string(list.ListIndex())); }

  bool consume = false;
  std::vector<std::string> calls;
};

class ListCells : public ::testing::Test {
 protected:
  ListCells() : window({.width = 300, .height = 200}) {
    CreateControls<ListOwner>(window, owner,
                              std::vector<DesignRecord>{{.kind = Kind::ListBox, .name = "Topics", .width = 100,
                                                         .height = 150, .text = "Topics",
                                                         .rows = {"One", "Two", "Three"}}},
                              std::vector<EventHook<ListOwner>>{OnCellClick("Topics", &ListOwner::Topics_CellClick),
                                                                OnChange("Topics", &ListOwner::Topics_Change)});
  }
  ListBox& List() { return window.Get<ListBox>("Topics"); }

  Window window;
  ListOwner owner;
};

TEST_F(ListCells, AClickReachesCellClickBeforeTheRowIsChosen) {
  // Row 1 is "Two". An unconsumed click makes ClickCell return false, and the change handler
  // follows the click handler.
  EXPECT_FALSE(window.ClickCell(List(), 1, 0, 7, 4));
  EXPECT_EQ(List().ListIndex(), 1);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"click Two 0 7,4 selected -1", "change 1"}));
}

TEST_F(ListCells, AConsumedClickLeavesTheSelection) {
  owner.consume = true;
  EXPECT_TRUE(window.ClickCell(List(), 2, 0, 1, 1));
  EXPECT_EQ(List().ListIndex(), -1);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"click Three 0 1,1 selected -1"}));
}

// Choose selects the row without a click, so only the change handler is logged.
TEST_F(ListCells, AChoiceByTheKeyboardIsNoClick) {
  window.Choose(List(), 2);
  EXPECT_EQ(List().ListIndex(), 2);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"change 2"}));
}

struct AnchorCase {
  const char* name;
  Anchors anchors;
  Rect after;  // the control at 10, 20, 100 x 50 once the window grew by 40 x 30
};

TEST(Anchors, ControlsKeepTheirDistancesToTheAnchoredEdges) {
  // Growth is 40 x 30. "AllFour" stretches the control to 100+40 by 50+30. "RightBottomOnly" keeps
  // its size and shifts it to 10+40, 20+30. An empty Anchors pins left and top.
  const AnchorCase cases[] = {
      {"LeftTop", {}, {10, 20, 100, 50}},
      {"AllFour", {.right = true, .bottom = true}, {10, 20, 140, 80}},
      {"LeftTopBottom", {.bottom = true}, {10, 20, 100, 80}},
      {"RightBottomOnly", {.left = false, .top = false, .right = true, .bottom = true}, {50, 50, 100, 50}},
  };
  for (const AnchorCase& c : cases) {
    Window window({.width = 300, .height = 200, .resizable = true});
    Control& box = window.Create(
        {.kind = Kind::TextArea, .name = "Box", .left = 10, .top = 20, .width = 100, .height = 50, .anchors = c.anchors});
    window.Resize(340, 230);
    EXPECT_EQ(box.Bounds(), c.after) << c.name;
    EXPECT_EQ(window.Width(), 340);
    // Back to the first size, back to the first place, even through a size
    // that squeezes the control below nothing.
    window.Resize(50, 40);
    window.Resize(300, 200);
    EXPECT_EQ(box.Bounds(), (Rect{10, 20, 100, 50})) << c.name;
  }
}

TEST(Anchors, TheResizedSlotSeesTheControlsAlreadyMoved) {
  Window window({.width = 300, .height = 200, .resizable = true});
  Control& box = window.Create({.kind = Kind::Label, .name = "Box", .width = 100, .anchors = {.right = true}});
  int seen = 0;
  window.Resized = [&](int, int) { seen = box.Width(); };
  window.Resize(400, 200);
  // The label is 100 wide with its left edge at 0 and its right edge anchored. Widening the window
  // by 100 makes it 200, and the slot already sees 200.
  EXPECT_EQ(seen, 200);
}

}  // namespace
}  // namespace krv::ui
