/*
 * Tests the topic list: the rows the help list shows with and without test mode, and the lookup
 * from a row's text to its topic text. The lookup is checked for every label, for giving each
 * label a different text, and for how it treats case, leading blanks and partial or padded labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/help/topic_list.h"

namespace krv::help {
namespace {

// One group a line.
const std::vector<std::string> kUsualRows = {
    "Installation", "  Computer", "  Power Supply Unit", "  Activity monitors", "  Multiple systems", "",
    "Preferences", "  Monitor Range", "  Reading Interval", "  Serial Port", "  KRV5 Acquire", "  KRV5 Save", "",
    "Data Collection", "  File management", "  Data analysis", "  File format", "",
    "Monitor Notes", "  KRV2/KYF/ZOV", "  KRV5", "  HyCo", "  QB4", "",
    "Troubleshooting", "  Ghost counts", "  Status codes", "  Support", "",
};

// The usual list has five groups, each a heading, its indented topics and a closing empty row: 6 +
// 7 + 5 + 6 + 5 = 29 rows.
TEST(TopicRows, TwentyNineRowsOrThirtyOneInTestMode) {
  EXPECT_EQ(TopicRows(false), kUsualRows);
  std::vector<std::string> testRows = kUsualRows;
  // Inserting before the last empty row puts "  Levels" at index 28 and "  Levels 4/5" at 29,
  // giving 31 rows.
  testRows.insert(testRows.end() - 1, {"  Levels", "  Levels 4/5"});
  EXPECT_EQ(TopicRows(true), testRows);
  EXPECT_EQ(TopicRows(true).size(), 31u);
}

// The support text depends on the version, so the expected text and the lookup must use the same
// one.
const AppVersion kVersion{3, 1, 4, 1};

// Every row of the list and the text it shows.
TEST(TopicTextOfRow, EveryRowShowsItsOwnTopic) {
  // Twenty-four usual labels and the two test-mode labels, each paired with the topic function it
  // must select.
  const std::pair<const char*, std::string> cases[] = {
      {"Installation", InstallationText()},
      {"  Computer", ComputerText()},
      {"  Power Supply Unit", PowerSupplyUnitText()},
      {"  Activity monitors", ActivityMonitorsText()},
      {"  Multiple systems", MultipleSystemsText()},
      {"Preferences", PreferencesText()},
      {"  Monitor Range", MonitorRangeText()},
      {"  Reading Interval", ReadingIntervalText()},
      {"  Serial Port", SerialPortText()},
      {"  KRV5 Acquire", KRV5AcquireText()},
      {"  KRV5 Save", KRV5SaveText()},
      {"Data Collection", DataCollectionText()},
      {"  File management", FileManagementText()},
      {"  Data analysis", DataAnalysisText()},
      {"  File format", FileFormatText()},
      {"Monitor Notes", MonitorNotesText()},
      {"  KRV2/KYF/ZOV", KRV2KYFZOVText()},
      {"  KRV5", KRV5Text()},
      {"  HyCo", HyCoText()},
      {"  QB4", QB4Text()},
      {"Troubleshooting", TroubleshootingText()},
      {"  Ghost counts", GhostCountsText()},
      {"  Status codes", StatusCodesText()},  // the label reads "Status Codes"
      {"  Support", SupportText(kVersion)},
      {"  Levels", LevelsText()},
      {"  Levels 4/5", Levels45Text()},
  };
  std::vector<std::string> texts;
  for (const auto& [row, text] : cases) {
    EXPECT_EQ(TopicTextOfRow(row, kVersion), text) << row;
    texts.push_back(text);
  }
  // No two rows share a text, so no row shows another's topic.
  std::sort(texts.begin(), texts.end());
  // After sorting, equal texts would sit side by side; adjacent_find returning end means all 26
  // texts differ.
  EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
  // Empty rows are skipped because they map to an empty text, as the next test checks.
  for (const std::string& row : TopicRows(true)) {
    if (!row.empty()) {
      EXPECT_FALSE(TopicTextOfRow(row, kVersion).empty()) << row;
    }
  }
}

// Leading blanks and tabs are dropped and case is ignored, but the rest must match a whole label:
// the prefix "  Level" and a trailing blank both give an empty text.
TEST(TopicTextOfRow, MatchesWholeLabelsIgnoringCaseAndLeadingBlanks) {
  EXPECT_EQ(TopicTextOfRow("\t  file FORMAT", kVersion), FileFormatText());
  EXPECT_EQ(TopicTextOfRow("LEVELS 4/5", kVersion), Levels45Text());
  EXPECT_EQ(TopicTextOfRow("", kVersion), "");
  EXPECT_EQ(TopicTextOfRow("  ", kVersion), "");
  EXPECT_EQ(TopicTextOfRow("  Level", kVersion), "");
  EXPECT_EQ(TopicTextOfRow("  File format ", kVersion), "");
}

}  // namespace
}  // namespace krv::help
