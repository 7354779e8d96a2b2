/*
 * Checks the settings text format. FormatSettings writes a SettingValues as 22 CR LF lines: a
 * header, 20 keyed lines and an end line. SettingLines splits text into lines, ApplySettingLine
 * applies each line by its key and range rules, and BoundMonitorRange then reconciles the monitor
 * limits. The Read helper follows that order, so the parameterised cases compare the whole
 * resulting state against the start values changed by one rule. SettingLineCollector is tested
 * apart: it builds lines from arbitrary pieces, keeps at most 100 and cuts each to
 * kMaxSettingLineLength.
 */
#include "protocol/settings/settings_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/param_name.h"

namespace krv::prefs {

// Failures show the values as the file would hold them.
void PrintTo(const SettingValues& v, std::ostream* os) { *os << "\n" << FormatSettings(v); }

namespace {

// The start value above the default is the limit: 800000000 is accepted, while 800000001 and -1
// fall back to the default 799000000.
constexpr StartAnchors kAnchors{.OnTimeMax = 800000000, .OnTimeDefault = 799000000};

// The values a fresh start holds before the file is read: the start-up
// settings and the texts the lights page's labels start with.
SettingValues StartValues() {
  SettingValues v;
  // Assigns through the base class, so only the Settings part is replaced and the text fields are
  // set just after.
  static_cast<settings::Settings&>(v) = StartupSettings(kAnchors);
  v.intensityTexts.fill("10000");
  v.rapidOnText = "0";
  v.rapidPeriodText = "0";
  return v;
}

// One non-start value for each line of the file. The known values in each line are what kKnownFile
// below must hold.
SettingValues KnownValues() {
  SettingValues v = StartValues();
  v.UpdateInt = 60;
  v.MonitorMin = 3;
  v.MonitorMax = 42;
  v.CommPort = "ZentravikHOBX1";
  v.TapCount = 4;
  v.TapInterval = 600;
  v.DataKinds = {.moves = true, .dwell = true, .rest = true, .half = true, .ch4 = true};
  v.OnTime = {798000000, 798000060, 798000120, 798000180, 798000240, 798000300, 798000360, 798000420};
  v.Duration = {1, 20, 300, 4000, 50000, 600000, 3564000, 0};
  v.Period = {0, 60, 120, 3600, 7200, 86400, 356400, 600};
  // A check-matrix entry [a][b] sits at position a + 6 × b of its line: [2][0] is character 2 and
  // [5][7] is character 47, the last of 48.
  v.ChannelCheck[0][0] = 1;
  v.ChannelCheck[2][0] = 1;
  v.ChannelCheck[5][7] = 2;
  // A group-matrix entry uses the same a + 6 × b layout, so [1][6] is character 37 of 42.
  v.ChannelGroup[1][6] = 1;
  v.RandomPer = {0, 1, 2, 0, 0, 1, 0, 2};
  v.RandomSigma = 30;
  v.RampRapidSelect = "Ramp";
  v.intensityTexts = {"10000", "0", "5000", "1", "9999", "100", "10000", "2500"};
  v.RampTime = {0, 10, 600, 36000, 432000, 0, 5, 99};
  v.rapidOnText = "15";
  v.rapidPeriodText = "2000";
  return v;
}

// The file FormatSettings must write for KnownValues, byte for byte, CR LF line ends included.
constexpr const char* kKnownFile =
    "KRVSystem3 Settings File\r\n"
    "Update Interval: 60\r\n"
    "Monitor Min: 3\r\n"
    "Monitor Max: 42\r\n"
    "Comm Port: ZentravikHOBX1\r\n"
    "Eclosion TapCount: 4\r\n"
    "Eclosion TapInterval: 600\r\n"
    "Import Checkboxes: 101001\r\n"
    "Export Checkboxes: 010010\r\n"
    "LightsOnTime: 798000000 798000060 798000120 798000180 798000240 798000300 798000360 798000420\r\n"
    "LightsDuration: 1 20 300 4000 50000 600000 3564000 0\r\n"
    "LightsRepeatPeriod: 0 60 120 3600 7200 86400 356400 600\r\n"
    "LightsCheckMatrix: 101000000000000000000000000000000000000000000002\r\n"
    "LightsGroupMatrix: 000000000000000000000000000000000000010000\r\n"
    "RandomPeriodFlags: 01200102\r\n"
    "RandomSigma: 30\r\n"
    "RampRapidSelect: Ramp\r\n"
    "Intensity: 10000 0 5000 1 9999 100 10000 2500\r\n"
    "RampTime: 0 10 600 36000 432000 0 5 99\r\n"
    "RapidOn: 15\r\n"
    "RapidPeriod: 2000\r\n"
    "End of File\r\n";

// BoundMonitorRange runs after all lines, so Monitor Min and Max give the same result in either
// order: both orders of 10 and 50 give 50 and 50.
SettingValues Read(std::string_view text, SettingValues values) {
  for (const std::string_view line : SettingLines(text)) ApplySettingLine(line, kAnchors, values);
  BoundMonitorRange(values);
  return values;
}

TEST(SettingsText, WritesTheTwentyTwoLinesOfAKnownState) { EXPECT_EQ(FormatSettings(KnownValues()), kKnownFile); }

// A program that never read a file writes these start-up values.
TEST(SettingsText, AFreshStartWritesTheStartupValues) {
  EXPECT_EQ(FormatSettings(StartValues()),
            "KRVSystem3 Settings File\r\n"
            "Update Interval: 1800\r\n"
            "Monitor Min: 1\r\n"
            "Monitor Max: 1\r\n"
            "Comm Port: \r\n"
            "Eclosion TapCount: 0\r\n"
            "Eclosion TapInterval: 1800\r\n"
            "Import Checkboxes: 000000\r\n"
            "Export Checkboxes: 000000\r\n"
            "LightsOnTime: 799000000 799000000 799000000 799000000 799000000 799000000 799000000 799000000\r\n"
            "LightsDuration: 432000 432000 432000 432000 432000 432000 432000 432000\r\n"
            "LightsRepeatPeriod: 86400 86400 86400 86400 86400 86400 86400 86400\r\n"
            "LightsCheckMatrix: 000000000000000000000000000000000000000000000000\r\n"
            "LightsGroupMatrix: 000000000000000000000000000000000000000000\r\n"
            "RandomPeriodFlags: 00000000\r\n"
            "RandomSigma: 10\r\n"
            "RampRapidSelect: \r\n"
            "Intensity: 10000 10000 10000 10000 10000 10000 10000 10000\r\n"
            "RampTime: 0 0 0 0 0 0 0 0\r\n"
            "RapidOn: 0\r\n"
            "RapidPeriod: 0\r\n"
            "End of File\r\n");
}

// Each field alone: its line of the known state, read over the start values,
// changes that line of the written file and no other.
TEST(SettingsText, EachFieldReadsBackItsOwnLineOnly) {
  // Keys include their colon, so starts_with(field.key) picks out the field's own line among the
  // written ones.
  const std::string startText = FormatSettings(StartValues());
  const std::vector<std::string> start = SettingLines(startText);
  for (const SettingField& field : SettingFields()) {
    // The field's value from the known state, written as a file line over the start values.
    const std::string line = std::string(field.key) + " " + field.text(KnownValues());
    SettingValues values = StartValues();
    ApplySettingLine(line, kAnchors, values);
    const std::string text = FormatSettings(values);
    const std::vector<std::string> read = SettingLines(text);
    ASSERT_EQ(read.size(), start.size()) << field.key;
    for (size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i], read[i].starts_with(field.key) ? line : start[i]) << field.key;
    }
  }
}

TEST(SettingsText, ReadsBackWhatItWrote) {
  // Reading a start-value file over the known values must give back the start values. Every line,
  // the blank option included, therefore replaces the known value; the known "Ramp" becomes empty.
  EXPECT_EQ(Read(kKnownFile, StartValues()), KnownValues());
  // An empty port name is not taken back: the port read before stays.
  SettingValues start = StartValues();
  start.CommPort = "ttyS0";
  EXPECT_EQ(Read(FormatSettings(start), KnownValues()), start);
}

TEST(SettingsText, EmptyPortAndNoIntensityOptionEndTheirLinesInTheBlank) {
  const std::string text = FormatSettings(StartValues());
  EXPECT_NE(text.find("\r\nComm Port: \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nRampRapidSelect: \r\n"), std::string::npos);
}

TEST(SettingsText, APortNameCannotBreakTheLines) {
  SettingValues v = StartValues();
  // The CR LF in the name would start a new line if written as is.
  v.CommPort = "ttyUSB0\r\nMonitor Min: 99";
  const std::string text = FormatSettings(v);
  // The line breaks are dropped on write, so the name stays within its one line.
  EXPECT_NE(text.find("\r\nComm Port: ttyUSB0Monitor Min: 99\r\n"), std::string::npos);
  EXPECT_EQ(SettingLines(text).size(), 22u);
  // The embedded Monitor Min text stays inside the port line, so the minimum keeps its start value
  // 1.
  EXPECT_EQ(Read(text, StartValues()).MonitorMin, 1);
}

// A text read over the start values: the whole expected state is compared, so a
// rule that touches anything else fails too.
struct ReadCase {
  std::string name;
  std::string text;
  std::function<void(SettingValues&)> expect;
};

// Names the case in failure output instead of printing its std::function.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, GivesTheValuesOfTheRules) {
  // The expected state is the start values with the one rule applied; Read must match it in every
  // field.
  SettingValues expected = StartValues();
  GetParam().expect(expected);
  EXPECT_EQ(Read(GetParam().text, StartValues()), expected);
}

// For lines that must be refused or must change nothing.
void Unchanged(SettingValues&) {}

// Single lines: Update Interval refuses 7 but takes 600.9 as 600. Keys match without regard to
// case, but not with extra blanks. Monitor values above 120 are cut to 120, while 0 is refused.
// Numbers beyond 64 bits saturate. A port of two characters is refused, and leading blanks before
// a port are skipped. Out-of-range entries in an eight-value list fall back to their start value,
// while a list of the wrong length is refused whole.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsReadTest,
    ::testing::Values(
        ReadCase{"IntervalOffTheList", "Update Interval: 7", Unchanged},
        ReadCase{"IntervalFraction", "Update Interval: 600.9", [](auto& v) { v.UpdateInt = 600; }},
        ReadCase{"KeyInLowerCase", "update interval: 60", [](auto& v) { v.UpdateInt = 60; }},
        ReadCase{"BlankBeforeColon", "Update Interval : 60", Unchanged},
        ReadCase{"BlankBeforeKey", " Update Interval: 60", Unchanged},
        ReadCase{"NoColon", "Update Interval 60", Unchanged},
        ReadCase{"UnknownKey", "Reading Interval: 60", Unchanged},
        ReadCase{"HeaderAndEnd", "KRVSystem3 Settings File", Unchanged},
        ReadCase{"NumberWithTrailingText", "Monitor Min: 12abc", [](auto& v) { v.MonitorMin = v.MonitorMax = 12; }},
        ReadCase{"NoNumber", "Monitor Min: abc", Unchanged},
        ReadCase{"MinBelowRange", "Monitor Min: 0", Unchanged},
        ReadCase{"MinAboveRange", "Monitor Min: 300", [](auto& v) { v.MonitorMin = v.MonitorMax = 120; }},
        ReadCase{"MaxAboveRange", "Monitor Max: 500", [](auto& v) { v.MonitorMax = 120; }},
        // 2^64 + 5 saturates instead of wrapping round to 5.
        ReadCase{"BeyondSixtyFourBits", "Monitor Min: 18446744073709551621", [](auto& v) { v.MonitorMin = v.MonitorMax = 120; }},
        ReadCase{"FarBelowSixtyFourBits", "Eclosion TapCount: -18446744073709551621", Unchanged},
        ReadCase{"PortOfTwoCharacters", "Comm Port: ab", Unchanged},
        ReadCase{"PortAfterBlanks", "Comm Port:     ZentravikHOBX", [](auto& v) { v.CommPort = "ZentravikHOBX"; }},
        ReadCase{"PortKeepsTrailingBlanks", "Comm Port: tty0  ", [](auto& v) { v.CommPort = "tty0  "; }},
        ReadCase{"EmptyPort", "Comm Port: ", Unchanged},
        ReadCase{"TapCountAboveRange", "Eclosion TapCount: 11", [](auto& v) { v.TapCount = 10; }},
        ReadCase{"TapIntervalBelowRange", "Eclosion TapInterval: 7", [](auto& v) { v.TapInterval = 60; }},
        ReadCase{"TapIntervalOffTheList", "Eclosion TapInterval: 100", [](auto& v) { v.TapInterval = 100; }},
        ReadCase{"OneImportCharacter", "Import Checkboxes: 1", [](auto& v) { v.DataKinds.moves = true; }},
        ReadCase{"ImportWithOtherCharacter", "Import Checkboxes: 1x1",
                 [](auto& v) { v.DataKinds.moves = v.DataKinds.dwell = true; }},
        ReadCase{"ExportWithoutBlank", "Export Checkboxes:010000", [](auto& v) { v.DataKinds.total = true; }},
        ReadCase{"SevenStartValues", "LightsOnTime: 1 2 3 4 5 6 7", Unchanged},
        ReadCase{"NineStartValues", "LightsOnTime: 1 2 3 4 5 6 7 8 9", Unchanged},
        ReadCase{"TwoBlanksBetweenValues", "LightsOnTime: 1 2 3 4  5 6 7 8", Unchanged},
        ReadCase{"StartsOutOfRange", "LightsOnTime: -1 800000001 800000000 0 5 6 7 8.9",
                 [](auto& v) { v.OnTime = {799000000, 799000000, 800000000, 0, 5, 6, 7, 8}; }},
        ReadCase{"DurationsOutOfRange", "LightsDuration: 3564001 3564000 -1 0 1 2 3 4",
                 [](auto& v) { v.Duration = {432000, 3564000, 432000, 0, 1, 2, 3, 4}; }},
        ReadCase{"PeriodsAtTheirLimit", "LightsRepeatPeriod: 356400 356401 -5 0 1 2 3 99999999999999999999",
                 [](auto& v) { v.Period = {356400, 86400, 86400, 0, 1, 2, 3, 86400}; }},
        ReadCase{"ShortCheckMatrix", "LightsCheckMatrix: 12",
                 [](auto& v) {
                   // "12" sets only the first two positions, and position 1 is [1][0] under the a
                   // + 6 × b layout.
                   v.ChannelCheck[0][0] = 1;
                   v.ChannelCheck[1][0] = 2;
                 }},
        ReadCase{"CheckMatrixDigitsAsRead", "LightsCheckMatrix: 000000500000a",
                 [](auto& v) { v.ChannelCheck[0][1] = 5; }},
        ReadCase{"LongGroupMatrix", "LightsGroupMatrix: 0000000000000000000000000000000000000000011111",
                 [](auto& v) { v.ChannelGroup[5][6] = 1; }},
        ReadCase{"RandomFlagsShort", "RandomPeriodFlags: 4x2", [](auto& v) { v.RandomPer = {4, 0, 2, 0, 0, 0, 0, 0}; }},
        ReadCase{"SigmaBelowRange", "RandomSigma: 0", [](auto& v) { v.RandomSigma = 1; }},
        ReadCase{"SigmaAboveRange", "RandomSigma: 250", [](auto& v) { v.RandomSigma = 100; }},
        ReadCase{"SigmaOffTheList", "RandomSigma: 15", [](auto& v) { v.RandomSigma = 15; }},
        ReadCase{"OptionKeepsItsCase", "RampRapidSelect: rapid", [](auto& v) { v.RampRapidSelect = "rapid"; }},
        ReadCase{"OptionWithFurtherField", "RampRapidSelect: Ramp x", Unchanged},
        ReadCase{"OptionRightAfterColon", "RampRapidSelect:Ramp", Unchanged},
        ReadCase{"IntensitiesLimited", "Intensity: 12000 -5 7.5 0 1 2 3 abc",
                 [](auto& v) { v.intensityTexts = {"10000", "0", "7", "0", "1", "2", "3", "0"}; }},
        ReadCase{"RampTimesLimited", "RampTime: 500000 -1 1 2 3 4 5 6",
                 [](auto& v) { v.RampTime = {432000, 0, 1, 2, 3, 4, 5, 6}; }},
        ReadCase{"RapidOnLimited", "RapidOn: 2500", [](auto& v) { v.rapidOnText = "2000"; }},
        ReadCase{"RapidPeriodNotANumber", "RapidPeriod: fast", [](auto& v) { v.rapidPeriodText = "0"; }}),
    krv::testing::ParamName());

// A word that is not a known option clears the option rather than keeping the old one.
TEST(SettingsText, AStartValueOptionIsClearedByAnUnknownWord) {
  SettingValues start = StartValues();
  start.RampRapidSelect = "Rapid";
  EXPECT_EQ(Read("RampRapidSelect: Flash", start).RampRapidSelect, "");
}

// Whole files: order, repetition, line ends and the line cap.
std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

// Whole files: only the first 100 lines are read, and blank lines count toward the 100; a later
// repeat of a key wins.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReadTest,
    ::testing::Values(
        ReadCase{"MinAfterMax", "Monitor Max: 10\r\nMonitor Min: 50\r\n",
                 [](auto& v) { v.MonitorMin = v.MonitorMax = 50; }},
        ReadCase{"MinBeforeMax", "Monitor Min: 50\r\nMonitor Max: 10\r\n",
                 [](auto& v) { v.MonitorMin = v.MonitorMax = 50; }},
        ReadCase{"LastRepeatDecides", "RandomSigma: 20\r\nRandomSigma: 40\r\n", [](auto& v) { v.RandomSigma = 40; }},
        ReadCase{"LoneLineEnds", "RandomSigma: 20\nMonitor Min: 5\rEclosion TapCount: 3", [](auto& v) {
                   // A lone LF and a lone CR each end a line, and a last line with no end is still
                   // read.
                   v.RandomSigma = 20;
                   v.MonitorMin = v.MonitorMax = 5;
                   v.TapCount = 3;
                 }},
        ReadCase{"LastLineWithoutEnd", "Eclosion TapCount: 3", [](auto& v) { v.TapCount = 3; }},
        ReadCase{"HundredthLineCounts", Lines(99, "x") + "RandomSigma: 40\r\n", [](auto& v) { v.RandomSigma = 40; }},
        ReadCase{"LinesAfterTheHundredthIgnored", Lines(100, "RandomSigma: 40") + "RandomSigma: 70\r\n",
                 [](auto& v) { v.RandomSigma = 40; }},
        ReadCase{"BlankLinesCount", Lines(100, "") + "RandomSigma: 70\r\n", Unchanged}),
    krv::testing::ParamName());

// A line too long to be a setting is cut to its first kMaxSettingLineLength
// characters and read by its key's rule; every other line of the file still
// applies.
TEST(SettingsText, AnOverlongLineInAFullFileCostsOnlyItsOwnValues) {
  // Each case replaces one line of the known file with an overlong one and expects the known
  // state, changed only by that key's rule applied to the cut text.
  struct Case {
    const char* name;
    std::string key;
    std::string line;
    std::function<void(SettingValues&)> expect;
  };
  const Case cases[] = {
      {"number limited", "RandomSigma:", "RandomSigma: " + std::string(1100, '7'), [](auto& v) { v.RandomSigma = 100; }},
      {"text taken cut", "Comm Port:", "Comm Port: " + std::string(1100, 'p'),
       [](auto& v) { v.CommPort = std::string(kMaxSettingLineLength - 11, 'p'); }},
      {"last of eight fields cut", "RampTime:", "RampTime: 0 10 600 36000 432000 0 5 " + std::string(1100, '9'),
       [](auto& v) { v.RampTime[7] = 432000; }},
      {"characters after the matrix", "LightsCheckMatrix:",
       "LightsCheckMatrix: 101000000000000000000000000000000000000000000002" + std::string(2000, '9'), Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kKnownFile;
    // The + 2 skips the CR LF before the key, so the replaced span runs from the key to the line's
    // own CR LF, which stays.
    const size_t start = text.find("\r\n" + c.key) + 2;
    text.replace(start, text.find("\r\n", start) - start, c.line);
    SettingValues expected = KnownValues();
    c.expect(expected);
    EXPECT_EQ(Read(text, StartValues()), expected);
  }
}

// The collector is handed a file in the pieces it is read in: lines and their
// ends may be split between pieces, and it says when it wants no more.
struct CollectCase {
  const char* name;
  std::vector<std::string> pieces;
  std::vector<std::string> lines;
  // The value Add returned for the final piece.
  bool wantsMore = true;  // after the last piece
};

std::vector<std::string> Repeated(size_t count, const std::string& line) { return std::vector<std::string>(count, line); }

template <typename... Parts>
std::vector<std::string> Joined(Parts... parts) {
  std::vector<std::string> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

TEST(SettingLineCollector, KeepsTheFirstHundredLinesEachCutToItsLongestLength) {
  const std::string longest(kMaxSettingLineLength, 'x');
  const std::string digits(600, '7');
  // 3 × 2^20 bytes, far longer than any line is kept.
  const std::string megabytes(size_t{3} << 20, 'x');
  // A CR ending one piece still pairs with an LF that opens the next. Without that LF, the CR ends
  // a line by itself, so "\n\r" gives two empty lines. Add returns false once 100 lines are
  // complete.
  const CollectCase cases[] = {
      {"every kind of line end", {"a\r\nb\rc\nd"}, {"a", "b", "c", "d"}},
      {"CR LF split between pieces", {"a\r", "\nb\r", "\n", "c\r\n", ""}, {"a", "b", "c"}},
      {"CR at the end of a piece, no LF after it", {"a\r", "b\n", "\r"}, {"a", "b", ""}},
      {"empty lines", {"\r\n\r\n", "\n\r"}, {"", "", "", ""}},
      {"longest line whole, a longer one cut", {longest + "\r\n" + longest + "yz\r\nnext"}, {longest, longest, "next"}},
      {"line cut across pieces", {"RandomSigma: ", digits, digits + "\r\nMonitor Min: 5"},
       {"RandomSigma: " + std::string(kMaxSettingLineLength - 13, '7'), "Monitor Min: 5"}},
      {"overlong line in the middle", {Lines(3, "x") + std::string(5000, 'y') + "\r\n" + Lines(3, "z")},
       Joined(Repeated(3, "x"), Repeated(1, std::string(kMaxSettingLineLength, 'y')), Repeated(3, "z"))},
      {"line 101 ignored", {Lines(99, "x"), "last\r\nmore\r\n", "more"}, Joined(Repeated(99, "x"), Repeated(1, "last")),
       false},
      {"line of megabytes over many pieces", {"RandomSigma: 40\r\n", megabytes, megabytes, "\r\nMonitor Min: 5"},
       {"RandomSigma: 40", longest, "Monitor Min: 5"}},
      {"last line of megabytes without its end", {"RandomSigma: 40\r\n", megabytes, megabytes},
       {"RandomSigma: 40", longest}},
      {"hundred lines, then megabytes", {Lines(100, longest) + megabytes}, Repeated(100, longest), false},
  };
  for (const CollectCase& c : cases) {
    SCOPED_TRACE(c.name);
    SettingLineCollector collector;
    bool wantsMore = true;
    // Only the last Add's answer is kept and compared.
    for (const std::string& piece : c.pieces) wantsMore = collector.Add(piece);
    // Finish also returns the unfinished last line, cut like the rest.
    EXPECT_EQ(collector.Finish(), c.lines);
    EXPECT_EQ(wantsMore, c.wantsMore);
  }
}

}  // namespace
}  // namespace krv::prefs
