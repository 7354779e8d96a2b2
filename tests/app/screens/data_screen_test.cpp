/*
 * Tests MainWindow::ShowDataScreen on a window whose data page is cloned by the fixture. Acquire
 * writes the kinds into the settings before each ShowDataScreen call, and the show reads them
 * back. The tests cover the five kind labels, how the chosen kind falls back, what pressing a
 * label does, and which status, grid, line, test-mode and source controls follow the screen. The
 * window is shared within a test, so earlier calls set the state later ones see.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/screens/data_page_fixture.h"
#include "app/screens/status_colors.h"
#include "ui/controls.h"

namespace krv {
namespace {

class DataScreen : public testing::DataPageFixture {
 protected:
  // Acquires exactly the named kinds: M C D L R P.
  void Acquire(std::string_view kinds) {
    // All six flags are written each time, so no kind from an earlier call stays set; other
    // DataChoice fields are left as they are.
    link::DataChoice& c = w.settings.DataKinds;
    c.moves = kinds.find('M') != std::string_view::npos;
    c.counts = kinds.find('C') != std::string_view::npos;
    c.dwell = kinds.find('D') != std::string_view::npos;
    c.latency = kinds.find('L') != std::string_view::npos;
    c.rest = kinds.find('R') != std::string_view::npos;
    c.position = kinds.find('P') != std::string_view::npos;
  }
  // k runs 0 to 4 over the five labels.
  ui::Label& KindLabel(int k) { return w.Get<ui::Label>("ShowDataTypeLabel", k); }

  // Text, width and visibility of the five data-kind labels, e.g. "Counts 55 shown".
  std::vector<std::string> KindLabels() {
    std::vector<std::string> labels;
    for (int k = 0; k < 5; ++k) {
      ui::Label& label = KindLabel(k);
      // An empty label becomes "", or "empty shown" when visible, so a visible empty label fails
      // the comparison.
      labels.push_back(label.Text().empty() ? (label.Visible() ? "empty shown" : "")
                                            : label.Text() + " " + std::to_string(label.Width()) +
                                                  (label.Visible() ? " shown" : " hidden"));
    }
    return labels;
  }
};

using Labels = std::vector<std::string>;

TEST_F(DataScreen, KindLabelsFollowTheKindsAcquired) {
  const struct {
    const char* kinds;
    Labels shown;
  } cases[] = {
      {"MCDLRP",
       {"Moves 55 shown", "Counts 55 shown", "Dwell 55 shown", "Latency 55 shown", "Rest / Position 120 shown"}},
      {"CP", {"Counts 55 shown", "Position 120 shown", "", "", ""}},
      {"R", {"Rest 120 shown", "", "", "", ""}},
      {"LM", {"Moves 55 shown", "Latency 55 shown", "", "", ""}},
      {"", {"", "", "", "", ""}},
  };
  // Cases run one after another on the same window, so each also checks that labels from the
  // previous, larger set are cleared.
  for (const auto& c : cases) {
    Acquire(c.kinds);
    w.ShowDataScreen(true);
    EXPECT_EQ(KindLabels(), c.shown);
    // Hidden with the screen: the same texts and widths, none shown.
    w.ShowDataScreen(false);
    Labels hidden = c.shown;
    for (std::string& label : hidden) {
      // Replaces only the trailing six-character " shown".
      if (!label.empty()) label.replace(label.rfind(" shown"), 6, " hidden");
    }
    EXPECT_EQ(KindLabels(), hidden);
  }
}

TEST_F(DataScreen, TheKindShownFallsBackToTheFirstLabelWhenNoLongerAcquired) {
  // Dwell becomes label 0 and Latency label 1.
  Acquire("DL");
  // The stored text keeps its case; it is matched to the label ignoring case.
  w.display.ShowDataType = w.display.ShowDataTypeNext = "latency";  // differs in case only: still found
  w.ShowDataScreen(true);
  EXPECT_EQ(w.display.ShowDataType, "latency");
  EXPECT_EQ(KindLabel(1).TextColor(), screens::kBlack);
  EXPECT_EQ(KindLabel(0).TextColor(), screens::kGrey);

  // Latency is no longer acquired, so both the kind and the next kind fall back to the first
  // label's text. This happens even when the screen is hidden.
  Acquire("DR");
  w.ShowDataScreen(false);
  EXPECT_EQ(w.display.ShowDataType, "Dwell");
  EXPECT_EQ(w.display.ShowDataTypeNext, "Dwell");

  // With no labels, both fall back to empty and every empty label matches.
  Acquire("");
  w.ShowDataScreen(true);
  EXPECT_EQ(w.display.ShowDataType, "");
  EXPECT_EQ(w.display.ShowDataTypeNext, "");
  // Hidden empty labels match the empty kind.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(KindLabel(k).TextColor(), screens::kBlack) << k;
}

TEST_F(DataScreen, GoingFromFiveLabelsToTwoLeavesNoneOfTheOthersBehind) {
  // Five labels first, so labels 2 to 4 have text to clear.
  Acquire("MCDLR");
  w.ShowDataScreen(true);
  Acquire("CD");
  for (const bool show : {true, false}) {
    w.ShowDataScreen(show);
    for (int k = 2; k < 5; ++k) {
      EXPECT_FALSE(KindLabel(k).Visible()) << k;
      EXPECT_EQ(KindLabel(k).Text(), "") << k;
    }
  }
}

TEST_F(DataScreen, PressingAKindLabelOnlyAsksForIt) {
  // With R but no P the fifth label reads "Rest", and Dwell is label 2.
  Acquire("MCDLR");
  w.display.ShowDataType = w.display.ShowDataTypeNext = "Dwell";
  w.ShowDataScreen(true);
  ASSERT_EQ(KindLabel(2).TextColor(), screens::kBlack);

  ui::Label& fifth = KindLabel(4);
  // The press returns false and changes only the next kind; the shown kind stays Dwell until a
  // refresh copies it across.
  EXPECT_FALSE(fifth.MouseDown(fifth, 3, 4));
  EXPECT_EQ(w.display.ShowDataTypeNext, "Rest");
  EXPECT_EQ(w.display.ShowDataType, "Dwell");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(KindLabel(k).TextColor(), screens::kGrey) << k;
  EXPECT_EQ(fifth.TextColor(), screens::kGrey);  // coloured when the refresh applies the kind

  // Pressing the second label is expected to turn it black at once.
  ui::Label& second = KindLabel(1);
  second.MouseDown(second, 0, 0);
  EXPECT_EQ(w.display.ShowDataTypeNext, "Counts");
  EXPECT_EQ(second.TextColor(), screens::kBlack);
  // Copying the next kind across and calling SetShowDataType, as a refresh would, leaves only
  // Counts black.
  w.display.ShowDataType = w.display.ShowDataTypeNext;
  w.SetShowDataType();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(KindLabel(k).TextColor(), k == 1 ? screens::kBlack : screens::kGrey) << k;
}

TEST_F(DataScreen, StatusRowGridAndLinesGoWithTheScreen) {
  // Index 1 of the status controls belongs to this screen; its label reads "Status" when shown and
  // "1" when hidden, and index 2 stays hidden.
  w.ShowDataScreen(true);
  EXPECT_TRUE(w.monitorScreen.StatusBox[1]->Visible());
  EXPECT_EQ(w.monitorScreen.StatusLabel[1]->Text(), "Status");
  EXPECT_TRUE(w.monitorScreen.StatusLabel[1]->Visible());
  EXPECT_TRUE(w.Get<ui::Label>("StatusText").Visible());
  EXPECT_TRUE(w.Get<ui::Label>("StatusColon").Visible());
  EXPECT_TRUE(w.monitorScreen.ChText[1]->Visible() && w.monitorScreen.ChText[128]->Visible());
  EXPECT_TRUE(w.monitorScreen.ChTextHeader[1]->Visible() && w.monitorScreen.ChTextHeader[16]->Visible());
  EXPECT_TRUE(w.Get<ui::Line>("LineData2").Visible());
  EXPECT_FALSE(w.monitorScreen.StatusBox[2]->Visible());

  // These are made visible by hand first, to check that hiding the screen hides them too.
  w.Get<ui::RoundRectangle>("MonitorLightBox").SetVisible(true);
  w.Get<ui::Label>("MonitorLightLabel").SetVisible(true);
  w.Get<ui::PopupArrow>("PopupArrowLR", 1).SetVisible(true);
  w.ShowDataScreen(false);
  EXPECT_FALSE(w.monitorScreen.StatusBox[1]->Visible());
  EXPECT_EQ(w.monitorScreen.StatusLabel[1]->Text(), "1");
  EXPECT_FALSE(w.monitorScreen.StatusLabel[1]->Visible());
  EXPECT_FALSE(w.Get<ui::Label>("StatusText").Visible());
  EXPECT_FALSE(w.Get<ui::RoundRectangle>("MonitorLightBox").Visible());
  EXPECT_FALSE(w.Get<ui::Label>("MonitorLightLabel").Visible());
  EXPECT_FALSE(w.Get<ui::PopupArrow>("PopupArrowLR", 1).Visible());
  EXPECT_FALSE(w.monitorScreen.ChText[64]->Visible() || w.monitorScreen.ChTextHeader[9]->Visible());
  for (const char* line : {"LineDataLeft", "LineDataRight", "LineData1", "LineData2", "LineData3"}) {
    EXPECT_FALSE(w.Get<ui::Line>(line).Visible()) << line;
  }
}

TEST_F(DataScreen, TestModeControlsShowOnlyWithTheScreenInTestMode) {
  // These four must be visible only when test mode is on and the screen is shown.
  const char* controls[] = {"DataSelectMenu", "ChannelSelectMenu", "ChanMinMax", "TotalsLabel"};
  const struct {
    bool testMode;
    bool show;
    bool seen;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    if (c.testMode) {
      // SwitchOn turns test mode on and ForgetKeys turns it off.
      w.cycle.TestMode.SwitchOn();
    } else {
      w.cycle.TestMode.ForgetKeys();
    }
    w.ShowDataScreen(c.show);
    for (const char* name : controls) {
      EXPECT_EQ(w.Ui().Find(name).Visible(), c.seen) << name << " test mode " << c.testMode << " show " << c.show;
    }
  }
}

TEST_F(DataScreen, SelectionLabelsFollowTheScreenAndTheSource) {
  ui::Label& monitor = w.Get<ui::Label>("MonitorDataLabel");
  ui::Label& live = w.Get<ui::Label>("LiveText");
  ui::Label& file = w.Get<ui::Label>("FileText");
  // Hidden, all three source labels are grey. Shown with live data, the monitor and live labels
  // turn black while the file label stays grey.
  w.ShowDataScreen(false);
  EXPECT_EQ(monitor.TextColor(), screens::kGrey);
  EXPECT_EQ(live.TextColor(), screens::kGrey);
  EXPECT_EQ(file.TextColor(), screens::kGrey);
  w.display.LiveData = true;
  w.ShowDataScreen(true);
  EXPECT_EQ(monitor.TextColor(), screens::kBlack);
  EXPECT_EQ(live.TextColor(), screens::kBlack);
  EXPECT_EQ(file.TextColor(), screens::kGrey);
}

}  // namespace
}  // namespace krv
