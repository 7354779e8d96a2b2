/*
 * Tests that a window's change log, drained by TakeChanged, lists each new or changed control
 * once, in the order of its first change, shown by name and index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/window.h"

namespace krv::ui {
namespace {

// A page panel, a plain label, element 0 of an array on the panel's second page, and a timer; only
// the array element has an index.
const std::vector<DesignRecord> kRecords = {
    {.kind = Kind::PagePanel, .name = "Panel", .left = 0, .top = 40, .width = 300, .height = 200, .pageCount = 2},
    {.kind = Kind::Label, .name = "Title", .left = 10, .top = 10, .width = 100, .height = 20, .text = "Title"},
    {.kind = Kind::RoundRectangle, .name = "Box", .index = 0, .left = 10, .top = 50, .width = 10, .height = 10,
     .page = 1, .fillColor = 0x808080},
    {.kind = Kind::Timer, .name = "Ticker", .mode = TimerMode::Multiple, .period = 50},
};

// Shows each control as name(index) so one list checks both; a control outside an array shows
// index -1.
std::vector<std::string> Names(const std::vector<Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* control : controls) names.push_back(control->Name() + "(" + std::to_string(control->Index()) + ")");
  return names;
}

class ChangeLogOfAWindow : public ::testing::Test {
 protected:
  ChangeLogOfAWindow() : window({.title = "Test", .width = 300, .height = 250}) {
    for (const DesignRecord& record : kRecords) window.Create(record);
  }

  Window window;
};

TEST_F(ChangeLogOfAWindow, NewControlsAreLoggedOnceInCreationOrder) {
  EXPECT_EQ(Names(window.TakeChanged()),
            (std::vector<std::string>{"Panel(-1)", "Title(-1)", "Box(0)", "Ticker(-1)"}));
  // A second take finds nothing: taking the log empties it.
  EXPECT_TRUE(window.TakeChanged().empty());
}

struct Change {
  const char* what;
  std::function<void(Window&)> make;
  std::vector<std::string> logged;
};

// The first case sets the text the label already holds, which must log nothing.
TEST_F(ChangeLogOfAWindow, OnlyControlsWhoseValuesChangedAreLoggedEachOnceInOrderOfTheirFirstChange) {
  const std::vector<Change> cases = {
      {"the same text again", [](Window& w) { w.Get<Label>("Title").SetText("Title"); }, {}},
      {"a new text, twice, then a colour",
       [](Window& w) {
         w.Get<Label>("Title").SetText("One");
         w.Get<RoundRectangle>("Box", 0).SetFillColor(0xFF0000);
         w.Get<Label>("Title").SetText("Two");
       },
       {"Title(-1)", "Box(0)"}},
      {"a timer turned off", [](Window& w) { w.Get<Timer>("Ticker").SetMode(TimerMode::Off); }, {"Ticker(-1)"}},
      {"a page switch", [](Window& w) { w.Get<PagePanel>("Panel").SetValue(1); }, {"Panel(-1)"}},
      {"a clone", [](Window& w) { w.Clone<RoundRectangle>("Box"); }, {"Box(1)"}},
      {"a window resized with controls anchored right",
       [](Window& w) {
         w.Get<Label>("Title").SetAnchors({.left = false, .top = true, .right = true});
         // Drains the anchor change, so only what the resize moved is measured.
         w.TakeChanged();
         w.Resize(320, 250);
       },
       {"Title(-1)"}},
  };
  for (const Change& change : cases) {
    SCOPED_TRACE(change.what);
    // All cases share one window, so the log is emptied first and each case sees only its own
    // changes.
    window.TakeChanged();
    change.make(window);
    EXPECT_EQ(Names(window.TakeChanged()), change.logged);
    EXPECT_TRUE(window.TakeChanged().empty());
  }
}

}  // namespace
}  // namespace krv::ui
