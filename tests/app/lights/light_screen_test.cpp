/*
 * Checks CreateLightScreen, which clones each designer template array into the lights page's
 * controls. Each sampled clone, found by array name and index, must be the very control the page
 * field points at, with the expected position, visibility and label text. The fixture sets random
 * kinds 1 and 2 on pulses 2 and 8 before building, so those labels show "Rn" and "Ru". Further
 * tests check the tenths fields' alignment and that the index-0 templates keep their designed
 * state while the clones sit on page 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/param_name.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

// One clone: found by its array name and index, it is the control the window's
// property holds, and it stands where the page's layout puts it.
struct CloneCase {
  // Template array name as the UI registry knows it; clone indices start at 1, and index 0 is the
  // template itself.
  const char* array;
  int index;
  // Reads the page field that should hold the clone, so identity is checked as well as placement.
  std::function<ui::Control*(MainWindow&)> property;
  int left, top;
  bool visible;
  const char* text;  // nullptr: not a label
};

// Prints "Array(index)" as the parameter label in failure output.
void PrintTo(const CloneCase& c, std::ostream* os) { *os << c.array << "(" << c.index << ")"; }

class LightScreenTest : public ::testing::Test {
 protected:
  LightScreenTest() {
    // Set before CreateLightScreen because the random-kind labels take their text when they are
    // built.
    w.settings.RandomPer[1] = 1;
    w.settings.RandomPer[7] = 2;
    w.CreateLightScreen();
  }
  testing::WindowFixture f;
  MainWindow& w = *f.window;
};

class LightScreenCloneTest : public LightScreenTest, public ::testing::WithParamInterface<CloneCase> {};

TEST_P(LightScreenCloneTest, CloneStandsAtItsPlaceWithItsIndex) {
  const CloneCase& c = GetParam();
  ui::Control& control = w.Ui().Find(c.array, c.index);
  // Same address: the page field points at the registered clone itself.
  EXPECT_EQ(&control, c.property(w));
  EXPECT_EQ(control.Left(), c.left);
  EXPECT_EQ(control.Top(), c.top);
  EXPECT_EQ(control.Visible(), c.visible);
  if (c.text != nullptr) {
    // Only labels carry text; a nullptr text marks check boxes, group boxes and light boxes.
    EXPECT_EQ(static_cast<ui::Label&>(control).Text(), c.text);
  }
}

// Matrix cells are numbered pulse*6 + outlet + 1 and spaced 20 px from (415,155), so index 9 is
// outlet 2 of pulse 2 at (455,175). Time and colon cells are numbered row*15 + column + 1, with
// rows 20 px apart from top 150, so 3*15+7+1 is column 7 of row 3 at top 210. Pulse, channel and
// intensity clones count from 1 onto field 0, and intensity clones 9 and 10 are the hidden rapid
// labels. Light boxes keep their index and step 13 px from left 508.
INSTANTIATE_TEST_SUITE_P(
    Samples, LightScreenCloneTest,
    ::testing::Values(
        CloneCase{"PulseLabelT", 1, [](auto& w) { return w.lightsPage.PulseLabel[0]; }, 58, 150, true, "Pulse 1:"},
        CloneCase{"PulseLabelT", 8, [](auto& w) { return w.lightsPage.PulseLabel[7]; }, 58, 290, true, "Pulse 8:"},
        CloneCase{"ChannelLabelT", 1, [](auto& w) { return w.lightsPage.ChannelLabel[0]; }, 410, 138, true, "1"},
        CloneCase{"ChannelLabelT", 6, [](auto& w) { return w.lightsPage.ChannelLabel[5]; }, 510, 138, true, "6"},
        CloneCase{"RanPerT", 1, [](auto& w) { return w.lightsPage.RanPerLabel[0]; }, 376, 150, true, "  "},
        CloneCase{"RanPerT", 2, [](auto& w) { return w.lightsPage.RanPerLabel[1]; }, 376, 170, true, "Rn"},
        CloneCase{"RanPerT", 8, [](auto& w) { return w.lightsPage.RanPerLabel[7]; }, 376, 290, true, "Ru"},
        CloneCase{"CheckBoxT", 8, [](auto& w) { return w.lightsPage.MyCheckBox[1][1]; }, 424, 175, false, nullptr},
        CloneCase{"ChannelCheckBoxT", 1, [](auto& w) { return w.lightsPage.ChannelCheckBox[0][0]; }, 415, 155, true,
                  nullptr},
        CloneCase{"ChannelCheckBoxT", 48, [](auto& w) { return w.lightsPage.ChannelCheckBox[5][7]; }, 515, 295, true,
                  nullptr},
        CloneCase{"ChannelCheckBoxT", 9, [](auto& w) { return w.lightsPage.ChannelCheckBox[2][1]; }, 455, 175, true,
                  nullptr},
        CloneCase{"ChannelGroupBoxT", 42, [](auto& w) { return w.lightsPage.ChannelGroupBox[5][6]; }, 515, 286, false,
                  nullptr},
        CloneCase{"IntensityLabelT", 1, [](auto& w) { return w.lightsPage.IntensityLabel[0]; }, 543, 150, true,
                  "10000"},
        CloneCase{"IntensityLabelT", 8, [](auto& w) { return w.lightsPage.IntensityLabel[7]; }, 543, 290, true,
                  "10000"},
        CloneCase{"IntensityLabelT", 9, [](auto& w) { return w.lightsPage.RapidOnLabel; }, 543, 150, false, "0"},
        CloneCase{"IntensityLabelT", 10, [](auto& w) { return w.lightsPage.RapidPeriodLabel; }, 613, 150, false, "0"},
        CloneCase{"TimeT", 1, [](auto& w) { return w.lightsPage.Time[0][0]; }, 123, 150, true, "00"},
        CloneCase{"TimeT", 4, [](auto& w) { return w.lightsPage.Time[3][0]; }, 183, 150, true, "00"},
        CloneCase{"TimeT", 5, [](auto& w) { return w.lightsPage.Time[4][0]; }, 224, 150, true, "00"},
        CloneCase{"TimeT", 3 * 15 + 7 + 1, [](auto& w) { return w.lightsPage.Time[7][3]; }, 283, 210, true, "00"},
        CloneCase{"TimeT", 2 * 15 + 8 + 1, [](auto& w) { return w.lightsPage.Time[8][2]; }, 314, 190, true, "00"},
        CloneCase{"TimeT", 2 * 15 + 11 + 1, [](auto& w) { return w.lightsPage.Time[11][2]; }, 604, 190, true, "00"},
        CloneCase{"TimeT", 120, [](auto& w) { return w.lightsPage.Time[14][7]; }, 663, 290, true, "00"},
        CloneCase{"ColonT", 1, [](auto& w) { return w.lightsPage.Colon[0][0]; }, 139, 150, false, ":"},
        CloneCase{"ColonT", 2, [](auto& w) { return w.lightsPage.Colon[1][0]; }, 157, 150, true, ":"},
        CloneCase{"ColonT", 5 * 15 + 9 + 1, [](auto& w) { return w.lightsPage.Colon[9][5]; }, 351, 250, true, ":"},
        CloneCase{"ColonT", 5 * 15 + 10 + 1, [](auto& w) { return w.lightsPage.Colon[10][5]; }, 372, 250, false, ":"},
        CloneCase{"ColonT", 7 * 15 + 12 + 1, [](auto& w) { return w.lightsPage.Colon[12][7]; }, 641, 290, true, ":"},
        CloneCase{"LightBoxT", 1, [](auto& w) { return w.lightsPage.LightBox[1]; }, 508, 84, false, nullptr},
        CloneCase{"LightBoxT", 6, [](auto& w) { return w.lightsPage.LightBox[6]; }, 573, 84, false, nullptr},
        CloneCase{"LightNumberT", 6, [](auto& w) { return w.lightsPage.LightNumber[6]; }, 573, 64, false, "6"}),
    krv::testing::ParamName());

TEST_F(LightScreenTest, TenthsFieldsAreLeftAlignedAndTheRestCentred) {
  for (int c = 0; c < 15; ++c) {
    // Columns 7 and 14 hold tenths shown as ".5" and sit left; every other time column is centred.
    const ui::Align want = c == 7 || c == 14 ? ui::Align::Left : ui::Align::Center;
    EXPECT_EQ(w.lightsPage.Time[c][4]->Alignment(), want) << "column " << c;
  }
}

TEST_F(LightScreenTest, TemplatesStayAsDesignedAndClonesLieOnTheLightsPage) {
  const auto& heading = w.Get<ui::Label>("ChannelLabelT", 0);
  // Index 0 of ChannelLabelT is the template; it stays visible with the first channel's text and
  // left edge, while the TimeT template stays hidden.
  EXPECT_TRUE(heading.Visible());
  EXPECT_EQ(heading.Text(), "1");
  EXPECT_EQ(heading.Left(), w.lightsPage.ChannelLabel[0]->Left());
  EXPECT_FALSE(w.Get<ui::Label>("TimeT", 0).Visible());
  EXPECT_EQ(w.lightsPage.Time[5][5]->Page(), 2);
  // LightBox slot 0 and ChannelGroupBox [3][7] are never filled by the cloning, so they stay null.
  EXPECT_EQ(w.lightsPage.LightBox[0], nullptr);
  EXPECT_EQ(w.lightsPage.ChannelGroupBox[3][7], nullptr);
}

}  // namespace
}  // namespace krv
