/*
 * Tests a window built from design records and event hooks: creation order and lookup, cloning of
 * array templates, visibility through page panels, routing of presses and releases, timers,
 * version counting and design errors. A small Owner stands in for a window class, writing each
 * handler call as text, so each test compares its calls list with what should have reached it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/param_name.h"
#include "ui/event_hooks.h"

namespace krv::ui {
namespace {

// A window class in miniature: handlers that record what reached them.
struct Owner {
  // Logs name, index and the point relative to the control (a press at 35,129 on Box at 30,120
  // gives 5,9); the return value asks for the matching MouseUp.
  bool Box_MouseDown(Label& sender, int x, int y) {
    calls.push_back("down " + sender.Name() + "(" + std::to_string(sender.Index()) + ") " + std::to_string(x) + "," +
                    std::to_string(y));
    return wantUp;
  }
  // Gets the release point relative to the pressed control even when released outside it: 300,300
  // gives 270,180.
  void Box_MouseUp(Label& sender, int x, int y) {
    calls.push_back("up " + sender.Name() + " " + std::to_string(x) + "," + std::to_string(y));
  }
  // Looks up a label as a RoundRectangle, so the handler throws.
  bool Throwing_MouseDown(Label&, int, int) {
    window->Get<RoundRectangle>("Title");  // a label: the lookup fails
    return true;
  }
  void Tick() { calls.push_back("tick"); }

  Window* window = nullptr;
  bool wantUp = false;
  std::vector<std::string> calls;
};

// A panel of three pages; a label on the window, labels on pages 1 and 2, two
// hidden templates on page 1.
const std::vector<DesignRecord> kRecords = {
    {.kind = Kind::PagePanel, .name = "Panel", .left = 20, .top = 108, .width = 684, .height = 297, .pageCount = 3},
    {.kind = Kind::Label, .name = "Title", .left = 10, .top = 10, .width = 100, .height = 20, .text = "On the window"},
    {.kind = Kind::Label, .name = "Box", .left = 30, .top = 120, .width = 80, .height = 20, .page = 1, .text = "Box"},
    {.kind = Kind::Label, .name = "Prefs", .left = 30, .top = 120, .width = 80, .height = 20, .page = 2},
    {.kind = Kind::Label, .name = "CellT", .index = 0, .left = 40, .top = 150, .width = 11, .height = 20, .page = 1,
     .visible = false, .text = "1", .align = Align::Center},
    {.kind = Kind::RoundRectangle, .name = "SquareT", .index = 0, .left = 40, .top = 180, .width = 10, .height = 10,
     .page = 1, .visible = false, .fillColor = 0x808080, .cornerWidth = 4, .cornerHeight = 4},
    {.kind = Kind::Label, .name = "Throwing", .left = 200, .top = 10, .width = 50, .height = 20},
    {.kind = Kind::Timer, .name = "Ticker", .mode = TimerMode::Multiple, .period = 50},
};

// Hooks bind by control name; CellT's hook also serves its clones, and controls with no MouseDown
// hook let a press fall through.
const std::vector<EventHook<Owner>> kHooks = {
    OnMouseDown("Box", &Owner::Box_MouseDown), OnMouseUp("Box", &Owner::Box_MouseUp),
    OnMouseDown("CellT", &Owner::Box_MouseDown), OnMouseDown("Throwing", &Owner::Throwing_MouseDown),
    OnAction("Ticker", &Owner::Tick),
};

class ControlModel : public ::testing::Test {
 protected:
  ControlModel() : window({.title = "Test", .width = 720, .height = 435}) {
    owner.window = &window;
    // Collects the type name of each exception a handler lets escape.
    window.SetUnhandledSlot([this](const std::string& name) { unhandled.push_back(name); });
    CreateControls<Owner>(window, owner, kRecords, kHooks);
  }
  PagePanel& Panel() { return window.Get<PagePanel>("Panel"); }

  Window window;
  Owner owner;
  std::vector<std::string> unhandled;
};

TEST_F(ControlModel, ControlsAreCreatedInDesignOrderWithTheirRecords) {
  ASSERT_EQ(window.Controls().size(), kRecords.size());
  for (size_t i = 0; i < kRecords.size(); ++i) EXPECT_EQ(window.Controls()[i]->Name(), kRecords[i].name);
  const Label& cell = window.Get<Label>("CellT", 0);
  EXPECT_EQ(cell.Text(), "1");
  EXPECT_EQ(cell.Alignment(), Align::Center);
  EXPECT_EQ(cell.Font(), Font{});
  // Record page 1 is the panel's first page (value 0); kOnWindow marks a control placed on the
  // window itself.
  EXPECT_EQ(cell.Page(), 0);
  EXPECT_EQ(window.Get<Label>("Title").Page(), kOnWindow);
  EXPECT_EQ(window.Get<RoundRectangle>("SquareT", 0).CornerWidth(), 4);
}

TEST_F(ControlModel, ClonesTakeTheNextIndexOfTheirOwnArrayInCreationOrder) {
  Label& cell0 = window.Get<Label>("CellT", 0);
  cell0.SetText("moved");  // the clone starts from the design record, not from this
  cell0.SetLeft(300);
  std::vector<int> cells;
  std::vector<int> squares;
  // Interleaved clones show each template array counts its own indices.
  for (int i = 0; i < 3; ++i) {
    cells.push_back(window.Clone<Label>("CellT").Index());
    squares.push_back(window.Clone<RoundRectangle>("SquareT").Index());
  }
  EXPECT_EQ(cells, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(squares, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(window.Get<Label>("CellT", 0).Index(), 0);

  const Label& clone = window.Get<Label>("CellT", 2);
  EXPECT_EQ(clone.Text(), "1");
  EXPECT_EQ(clone.Left(), 40);
  EXPECT_FALSE(clone.Visible());  // a clone of a hidden template is hidden
  EXPECT_EQ(clone.Page(), 0);
  EXPECT_EQ(window.Get<RoundRectangle>("SquareT", 3).FillColor(), 0x808080u);
  EXPECT_EQ(window.Controls().back()->Name(), "SquareT");  // stacked on top
}

TEST_F(ControlModel, AClonesHandlersAreThoseOfItsTemplate) {
  Label& clone = window.Clone<Label>("CellT");
  clone.SetVisible(true);
  // The first clone sits at the template's 40,150, so this press reports 5,5 and index 1.
  window.Press(45, 155);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"down CellT(1) 5,5"}));
}

TEST_F(ControlModel, APageControlIsSeenOnlyWithItsPageAndItsOwnVisibility) {
  Label& box = window.Get<Label>("Box");
  Label& prefs = window.Get<Label>("Prefs");
  const Label& title = window.Get<Label>("Title");
  const Label& hiddenTemplate = window.Get<Label>("CellT", 0);
  EXPECT_TRUE(box.Seen());
  EXPECT_FALSE(prefs.Seen());
  EXPECT_FALSE(hiddenTemplate.Seen());

  // Value 1 shows the panel's second page, where Prefs sits.
  Panel().SetValue(1);
  EXPECT_FALSE(box.Seen());
  EXPECT_TRUE(box.Visible());  // kept for when its page returns
  EXPECT_TRUE(prefs.Seen());
  EXPECT_TRUE(title.Seen());

  box.SetVisible(false);
  Panel().SetValue(0);
  EXPECT_FALSE(box.Seen());
  box.SetVisible(true);
  EXPECT_TRUE(box.Seen());

  // Hiding the panel hides every control on its pages but not those on the window.
  Panel().SetVisible(false);
  EXPECT_FALSE(box.Seen());
  EXPECT_TRUE(title.Seen());
}

// The panel value set before the press; 2 shows the third page, where Box is not seen, so the
// press reaches nothing.
struct PressCase {
  const char* name;
  bool wantUp;
  int page;  // current page
  std::vector<std::string> calls;
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

// Each case gets a freshly built window and owner from the ControlModel fixture.
class PressContract : public ControlModel, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressContract, MouseUpFollowsOnlyAMouseDownThatAskedForIt) {
  owner.wantUp = GetParam().wantUp;
  Panel().SetValue(GetParam().page);
  window.Press(35, 129);
  window.Release(300, 300);  // released far away: still the pressed control's MouseUp
  window.Release(36, 130);   // a second release without a press delivers nothing
  EXPECT_EQ(owner.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressContract,
    ::testing::Values(PressCase{"NoMouseUpAfterFalse", false, 0, {"down Box(-1) 5,9"}},
                      PressCase{"MouseUpAfterTrue", true, 0, {"down Box(-1) 5,9", "up Box 270,180"}},
                      PressCase{"HiddenWithItsPage", true, 2, {}}),
    krv::testing::ParamName());

TEST_F(ControlModel, APressFallsThroughControlsWithoutMouseDown) {
  // The hidden template under the point and the window label take no press.
  EXPECT_EQ(window.HitTest(45, 155), nullptr);
  EXPECT_EQ(window.HitTest(15, 15), nullptr);
  // Bounds include the top-left corner, while the next check shows x = left + width = 110 is
  // already outside.
  EXPECT_EQ(window.HitTest(30, 120), &window.Get<Label>("Box"));
  EXPECT_EQ(window.HitTest(110, 120), nullptr);  // right of the box: outside
}

TEST_F(ControlModel, LookupFailsForAMissingNameIndexOrKind) {
  EXPECT_THROW(window.Get<Label>("Nothing"), ControlLookupError);
  EXPECT_THROW(window.Get<Label>("CellT"), ControlLookupError);     // an array needs its index
  EXPECT_THROW(window.Get<Label>("CellT", 1), ControlLookupError);  // no clone yet
  // SquareT exists but is a RoundRectangle, so a Label lookup fails on kind.
  EXPECT_THROW(window.Get<Label>("SquareT", 0), ControlLookupError);
  EXPECT_THROW(window.Clone<Label>("Title"), ControlLookupError);
}

TEST_F(ControlModel, AnExceptionInAHandlerIsReportedAndTheWindowGoesOn) {
  owner.wantUp = true;
  // 210,15 hits Throwing, whose handler throws before it can return true.
  window.Press(210, 15);
  EXPECT_EQ(unhandled, (std::vector<std::string>{"krv::ui::ControlLookupError"}));
  window.Release(210, 15);  // the failed MouseDown asked for nothing
  window.Press(35, 129);
  window.Release(35, 129);
  // Box still works after the failure, and wantUp brings its MouseUp.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"down Box(-1) 5,9", "up Box 5,9"}));
}

TEST_F(ControlModel, TimersFireOnlyWhileOn) {
  Timer& ticker = window.Get<Timer>("Ticker");
  window.Fire(ticker);
  ticker.SetMode(TimerMode::Off);
  window.Fire(ticker);
  ticker.SetMode(TimerMode::Single);
  // A Single timer fires once: this second Fire adds no tick, leaving two in all.
  window.Fire(ticker);
  window.Fire(ticker);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"tick", "tick"}));
}

TEST_F(ControlModel, EverySetterThatChangesAValueCountsInTheVersion) {
  Label& box = window.Get<Label>("Box");
  const uint64_t before = box.Version();
  box.SetText("Box");
  // Setting the value already held leaves the version alone; each real change adds one.
  EXPECT_EQ(box.Version(), before);
  box.SetText("Other");
  box.SetTextColor(0x808080);
  EXPECT_EQ(box.Version(), before + 2);
}

struct DesignFault {
  const char* name;
  std::vector<DesignRecord> records;
  std::vector<EventHook<Owner>> hooks;
  friend void PrintTo(const DesignFault& c, std::ostream* os) { *os << c.name; }
};

// Not the ControlModel fixture: each case builds an empty window from its own records.
class DesignFaults : public ::testing::TestWithParam<DesignFault> {};

TEST_P(DesignFaults, StopCreation) {
  Window window({});
  Owner owner;
  // Each case holds one fault, such as a repeated name or index, a page with no panel or past its
  // count, or a hook that is unmatched, of the wrong kind or doubled, and creation must throw
  // DesignError.
  EXPECT_THROW(CreateControls<Owner>(window, owner, GetParam().records, GetParam().hooks), DesignError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignFaults,
    ::testing::Values(
        DesignFault{"DuplicateName", {{.name = "A"}, {.name = "A"}}, {}},
        DesignFault{"DuplicateIndex", {{.name = "A", .index = 0}, {.name = "A", .index = 0}}, {}},
        DesignFault{"PageWithoutPanel", {{.name = "A", .page = 1}}, {}},
        DesignFault{"PageBeyondThePanel", {{.kind = Kind::PagePanel, .name = "P", .pageCount = 2}, {.name = "A", .page = 3}},
                    {}},
        DesignFault{"HandlerForNoControl", {{.name = "A"}}, {OnMouseDown("Box", &Owner::Box_MouseDown)}},
        DesignFault{"HandlerOfAnotherKind", {{.kind = Kind::Canvas, .name = "Box"}}, {OnMouseDown("Box", &Owner::Box_MouseDown)}},
        DesignFault{"TwoHandlersForOneEvent",
                    {{.name = "Box"}},
                    {OnMouseDown("Box", &Owner::Box_MouseDown), OnMouseDown("Box", &Owner::Box_MouseDown)}}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv::ui
