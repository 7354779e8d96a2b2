#pragma once

#include <cstdint>
#include <string>

namespace krv::help {

// The application's version numbers, shown by the Support topic.
struct AppVersion {
  int64_t major = 0;
  int64_t minor = 0;
  int64_t bug = 0;
  int64_t nonRelease = 0;
};

// The help topics' texts, each made afresh at every call from fixed pieces.

// Installation (installation_topics.cpp)
std::string InstallationText();
std::string ComputerText();
std::string PowerSupplyUnitText();
std::string ActivityMonitorsText();
std::string MultipleSystemsText();

// Preferences (preferences_topics.cpp)
std::string PreferencesText();
std::string MonitorRangeText();
std::string ReadingIntervalText();
std::string SerialPortText();
std::string KRV5AcquireText();
std::string KRV5SaveText();

// Data collection (data_collection_topics.cpp, file_format_topic.cpp)
std::string DataCollectionText();
std::string FileManagementText();
std::string DataAnalysisText();
std::string FileFormatText();

// Monitor notes (monitor_notes_topics.cpp)
std::string MonitorNotesText();
std::string KRV2KYFZOVText();
std::string KRV5Text();
std::string HyCoText();
std::string QB4Text();

// Troubleshooting (troubleshooting_topics.cpp)
std::string TroubleshootingText();
std::string GhostCountsText();
std::string StatusCodesText();
std::string SupportText(const AppVersion& version);

// Test mode only (test_mode_topics.cpp)
std::string LevelsText();
std::string Levels45Text();

}  // namespace krv::help
