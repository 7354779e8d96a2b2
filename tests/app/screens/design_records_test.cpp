#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/screens/status_colors.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using screens::kGrey;

constexpr int kWindow = ui::kOnWindow;

// A control of the design by name; the templates of clones (names ending in T)
// are element 0 of their arrays.
const ui::Control& Designed(MainWindow& w, std::string_view name) {
  return w.Ui().Find(name, name.ends_with('T') ? 0 : ui::kNoIndex);
}

// Every control of the window's design lies within the window, and a control
// of a page within the page panel.
TEST(DesignRecords, EveryControlLiesWithinTheWindowOrItsPage) {
  testing::WindowFixture f;
  const ui::Window& window = f.window->Ui();
  const ui::Rect whole{0, 0, window.Record().width, window.Record().height};
  const ui::Rect panel = f.window->Get<ui::PagePanel>("MainPanel").Bounds();
  const auto inside = [](const ui::Rect& r, const ui::Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
  };
  for (const auto& control : window.Controls()) {
    SCOPED_TRACE(control->Name() + " " + std::to_string(control->Index()));
    EXPECT_TRUE(inside(control->Bounds(), control->Page() == kWindow ? whole : panel));
  }
}

// The status line, the selection labels and the data page's small texts are in
// the plain small system font; the colon after the status heading is bold.
TEST(DesignRecords, SmallTextsUseThePlainSmallSystemFont) {
  testing::WindowFixture f;
  for (const char* name :
       {"ErrorBanner",       "Time2GoLabel",       "Time2GoUnit",      "Time2GoTestText", "TotalsLabel",
        "IndexLabel",        "DateofReading",      "DelTicksText",     "QuitAgainText",   "QuitText",
        "SelectLabel",       "MonitorStatusLabel", "MonitorDataLabel", "HelpLabel",       "StatusText",
        "MonitorLightLabel", "ChanMinMax",         "ChTextT",          "StatusLabelT",    "LightNumberT"}) {
    EXPECT_EQ(dynamic_cast<const ui::Label&>(Designed(*f.window, name)).Font(),
              (ui::Font{.name = "SmallSystem", .size = 0}))
        << name;
  }
  EXPECT_TRUE(f.window->Get<ui::Label>("StatusColon").Font().bold);
}

// Before anything runs: the banner, the diagnostics, the test-mode controls and
// the templates of the clones are hidden; the frame's lines are grey.
TEST(DesignRecords, WhatShowsBeforeTheWindowOpens) {
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  for (const char* hidden : {"ErrorBanner", "Time2GoTestText", "DelTicksText", "QuitAgainText", "TotalsLabel",
                             "DataSelectMenu", "StatusBoxT", "StatusLabelT", "ChTextT", "LightBoxT", "LightNumberT"}) {
    EXPECT_FALSE(Designed(w, hidden).Visible()) << hidden;
  }
  for (const char* shown : {"QuitText", "Time2GoLabel", "MonitorStatusLabel", "MonitorDataLabel", "HelpLabel"}) {
    EXPECT_TRUE(Designed(w, shown).Visible()) << shown;
  }
  for (const auto& control : w.Ui().Controls()) {
    if (const auto* line = dynamic_cast<const ui::Line*>(control.get())) {
      EXPECT_EQ(line->LineColor(), kGrey) << line->Name();
    }
  }
  EXPECT_NE(w.Get<ui::PopupArrow>("PopupArrowLR", 0).Direction(), w.Get<ui::PopupArrow>("PopupArrowLR", 1).Direction());
}

// The data kinds menu starts on "Counts", the timer stays off until the Open
// handler starts it, and the port speaks the bus's 1200 baud 8N1 without flow control.
TEST(DesignRecords, MenuTimerAndPortStartAsTheBusNeeds) {
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  const ui::PopupMenu& data = w.Get<ui::PopupMenu>("DataSelectMenu");
  EXPECT_EQ(data.Rows(), (std::vector<std::string>{"Counts", "Levels", "Totals", "Dump"}));
  EXPECT_EQ(data.Text(), "Counts");
  EXPECT_EQ(w.controls.MainTimer.Mode(), ui::TimerMode::Off);
  const ui::SerialLine& line = w.Get<ui::SerialPortControl>("KRVSerial").Settings();
  EXPECT_EQ(line.line, (platform::LineSettings{1200, 8, platform::Parity::None, 1}));
  EXPECT_FALSE(line.xon || line.cts || line.dtr);
}

}  // namespace
}  // namespace krv
