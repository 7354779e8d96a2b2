/*
 * Checks the text editing behind the light options: stepping a number field up or down, toggling
 * the option word on a second click, and the colours and headings each option shows.
 */
#include "protocol/lights/intensity_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv::lights {
namespace {

struct FieldCase {
  OptionFieldKind kind;
  const char* before;
  const char* up;
  const char* down;
};

TEST(SteppedFieldTextTest, StepBelongsToTheValueBeforeTheStep) {
  constexpr auto kIntensity = OptionFieldKind::Intensity;
  constexpr auto kRapid = OptionFieldKind::RapidMs;
  for (const FieldCase& c : {
           // The step is picked from the value before it, so neighbouring values can move by
           // different amounts: 50 goes down to 45 but 55 goes down to 40, and 7 goes up to 10.
           FieldCase{kIntensity, "0", "5", "0"},
           FieldCase{kIntensity, "7", "10", "0"},  // a settings file may hold any whole number
           FieldCase{kIntensity, "50", "55", "45"},
           FieldCase{kIntensity, "55", "60", "40"},
           FieldCase{kIntensity, "1000", "1050", "950"},
           FieldCase{kIntensity, "2000", "2125", "1875"},
           FieldCase{kIntensity, "9750", "10000", "9500"},
           FieldCase{kIntensity, "10000", "10000", "9750"},
           FieldCase{kRapid, "0", "1", "0"},
           FieldCase{kRapid, "10", "11", "9"},
           FieldCase{kRapid, "11", "12", "8"},
           FieldCase{kRapid, "400", "425", "375"},
           FieldCase{kRapid, "375", "380", "360"},
           FieldCase{kRapid, "999", "1000", "950"},
           FieldCase{kRapid, "1000", "1050", "950"},
           FieldCase{kRapid, "2000", "2000", "1950"},
           FieldCase{kRapid, "", "1", "0"},
       }) {
    // Intensity stops at 10000 and rapid at 2000, both stop at 0 below, and empty text steps as 0
    // would.
    EXPECT_EQ(SteppedFieldText(c.before, c.kind, true), c.up) << c.before;
    EXPECT_EQ(SteppedFieldText(c.before, c.kind, false), c.down) << c.before;
  }
}

TEST(SteppedFieldTextTest, HeldIntensitySequencesAreNotSymmetric) {
  auto run = [](std::string text, bool up, int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) seen.push_back(text = SteppedFieldText(text, OptionFieldKind::Intensity, up));
    return seen;
  };
  // Holding a key down from 55 jumps to 40, but coming back up from 40 passes 45, 50 and 55 before
  // reaching 60.
  EXPECT_EQ(run("55", false, 2), (std::vector<std::string>{"40", "35"}));
  EXPECT_EQ(run("40", true, 4), (std::vector<std::string>{"45", "50", "55", "60"}));
}

TEST(ToggledOptionTest, SecondClickClearsAndTheOtherSquareReplaces) {
  struct Case {
    const char* before;
    const char* word;
    const char* want;
  };
  // Matching ignores case, so RAMP clicked with Ramp clears; any other text, junk included, is
  // replaced by the clicked word.
  for (const Case& c : {Case{"", "Ramp", "Ramp"}, Case{"Ramp", "Ramp", ""}, Case{"RAMP", "Ramp", ""},
                        Case{"Ramp", "Rapid", "Rapid"}, Case{"rapid", "Rapid", ""}, Case{"junk", "Rapid", "Rapid"}}) {
    EXPECT_EQ(ToggledOption(c.before, c.word), c.want) << '"' << c.before << "\" + " << c.word;
  }
}

TEST(PxdLayoutTest, EachOptionShowsItsOwnFieldsAndHeadings) {
  constexpr ui::Color kOn = 0x808080;
  constexpr ui::Color kOff = 0xFFFFFF;
  struct Case {
    const char* option;
    PxdLayout want;
  };
  for (const Case& c : {Case{"Ramp", {kOn, kOff, "Intensity", "Ramp TIme", true, false}},
                        Case{"RAMP", {kOn, kOff, "Intensity", "Ramp TIme", true, false}},
                        Case{"Rapid", {kOff, kOn, "On msec", "Period msec", false, true}},
                        Case{"", {kOff, kOff, "", "", false, false}},
                        Case{"Ramps", {kOff, kOff, "", "", false, false}}}) {
    // OptionOf matches the whole word in any case, so Ramps selects neither option and leaves both
    // squares in kOff with no headings.
    const PxdLayout& got = PxdLayoutOf(OptionOf(c.option));
    EXPECT_TRUE(got == c.want) << '"' << c.option << "\" gives headings \"" << got.intensityHeading << "\", \""
                               << got.rampHeading << '"';
  }
}

}  // namespace
}  // namespace krv::lights
