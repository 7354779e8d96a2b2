/*
 * Supplies the help topic list: the rows shown and the text for a clicked row. TopicRows copies
 * the fixed rows and, in test mode, adds the Levels rows. TopicTextOfRow strips the row's leading
 * blanks, searches kLabels in order and calls the matched entry's function. Headings have topics
 * of their own, and only Support's text depends on the AppVersion passed through.
 */
#include "app/help/topic_list.h"

#include "protocol/time/text_compare.h"

namespace krv::help {

namespace {

// One group a line; each but the last is closed by an empty row here.
const std::vector<std::string> kRows = {
    "Installation", "  Computer", "  Power Supply Unit", "  Activity monitors", "  Multiple systems", "",
    "Preferences", "  Monitor Range", "  Reading Interval", "  Serial Port", "  KRV5 Acquire", "  KRV5 Save", "",
    "Data Collection", "  File management", "  Data analysis", "  File format", "",
    "Monitor Notes", "  KRV2/KYF/ZOV", "  KRV5", "  HyCo", "  QB4", "",
    "Troubleshooting", "  Ghost counts", "  Status codes", "  Support",
};
// These rows are appended after "  Support", so they join the Troubleshooting group, ahead of its
// closing empty row.
const std::vector<std::string> kTestModeRows = {"  Levels", "  Levels 4/5"};

// Gives each version-free text function the signature TopicLabel needs, by ignoring the version.
template <std::string (*Text)()>
std::string Fixed(const AppVersion&) {
  return Text();
}

struct TopicLabel {
  std::string_view label;
  std::string (*text)(const AppVersion&);
};

// Compared in this order; no two labels are equal ignoring case, so at most
// one matches. The row "  Status codes" meets "Status Codes" through the case.
constexpr TopicLabel kLabels[] = {
    {"Activity monitors", Fixed<ActivityMonitorsText>},
    {"Computer", Fixed<ComputerText>},
    {"KRV2/KYF/ZOV", Fixed<KRV2KYFZOVText>},
    {"KRV5", Fixed<KRV5Text>},
    {"KRV5 Acquire", Fixed<KRV5AcquireText>},
    {"KRV5 Save", Fixed<KRV5SaveText>},
    {"Data analysis", Fixed<DataAnalysisText>},
    {"Data Collection", Fixed<DataCollectionText>},
    {"HyCo", Fixed<HyCoText>},
    {"File format", Fixed<FileFormatText>},
    {"File management", Fixed<FileManagementText>},
    {"Ghost counts", Fixed<GhostCountsText>},
    {"Installation", Fixed<InstallationText>},
    {"Levels", Fixed<LevelsText>},
    {"Levels 4/5", Fixed<Levels45Text>},
    {"QB4", Fixed<QB4Text>},
    {"Monitor Notes", Fixed<MonitorNotesText>},
    {"Monitor Range", Fixed<MonitorRangeText>},
    {"Multiple systems", Fixed<MultipleSystemsText>},
    {"Power Supply Unit", Fixed<PowerSupplyUnitText>},
    {"Preferences", Fixed<PreferencesText>},
    {"Reading Interval", Fixed<ReadingIntervalText>},
    {"Serial Port", Fixed<SerialPortText>},
    {"Status Codes", Fixed<StatusCodesText>},
    {"Support", SupportText},
    {"Troubleshooting", Fixed<TroubleshootingText>},
};

// An empty or all-blank row has no non-blank character, so find_first_not_of returns npos. The
// explicit empty view avoids substr(npos), which throws std::out_of_range.
std::string_view WithoutLeadingBlanks(std::string_view row) {
  const size_t start = row.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : row.substr(start);
}

}  // namespace

std::vector<std::string> TopicRows(bool testMode) {
  std::vector<std::string> rows = kRows;
  if (testMode) rows.insert(rows.end(), kTestModeRows.begin(), kTestModeRows.end());
  // kRows leaves its last group open, so this row closes it whether or not test rows were added:
  // 29 rows normally, 31 in test mode.
  rows.emplace_back();  // the last group's closing row
  return rows;
}

std::string TopicTextOfRow(std::string_view row, const AppVersion& version) {
  const std::string_view label = WithoutLeadingBlanks(row);
  for (const TopicLabel& topic : kLabels) {
    if (EqualsIgnoringCase(label, topic.label)) return topic.text(version);
  }
  return {};
}

}  // namespace krv::help
