#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/settings/settings.h"

namespace krv::prefs {

// Everything the settings file keeps: the window's settings, the data-kind
// squares (on when true) and the texts of the intensity and rapid-pulse labels.
struct SettingValues : settings::Settings {
  std::array<bool, 6> importSquares{};  // Moves, Counts, Dwell, Latency, Position, Rest
  std::array<bool, 6> exportSquares{};  // Total, Half, Quad, Beam, Ch4, Ch12
  std::array<std::string, 8> intensityTexts{};
  std::string rapidOnText;
  std::string rapidPeriodText;

  bool operator==(const SettingValues&) const = default;
};

// Today's anchors that a pulse start read from the file is checked against.
struct StartAnchors {
  int64_t OnTimeMax = 0;
  int64_t OnTimeDefault = 0;
};

// The keys of the file, in the order written.
enum class SettingKey {
  None,
  UpdateInterval,
  MonitorMin,
  MonitorMax,
  CommPort,
  TapCount,
  TapInterval,
  ImportSquares,
  ExportSquares,
  OnTime,
  Duration,
  Period,
  CheckMatrix,
  GroupMatrix,
  RandomFlags,
  RandomSigma,
  RampRapidSelect,
  Intensity,
  RampTime,
  RapidOn,
  RapidPeriod,
};

inline constexpr size_t kMaxSettingLines = 100;
// No line the program writes comes near this; a longer one ends the reading.
inline constexpr size_t kMaxSettingLineLength = 1024;
// The most a reader needs of a file: 100 lines of that length with their line ends.
inline constexpr size_t kMaxSettingBytes = kMaxSettingLines * (kMaxSettingLineLength + 2);

// The whole file: 22 lines, each ending CR LF.
std::string FormatSettings(const SettingValues& values);

// The first 100 lines of a file's text, without their line ends (CR LF, CR or
// LF). A line longer than kMaxSettingLineLength is not taken and ends the list.
struct SettingLineList {
  std::vector<std::string_view> lines;
  bool overlong = false;  // the list ended at an overlong line
};
SettingLineList SettingLines(std::string_view text);

// Applies one line to the values by its key and returns the key, or None when the
// line is ignored.
SettingKey ApplySettingLine(std::string_view line, const StartAnchors& anchors, SettingValues& values);

// Keeps the last monitor within the first one and 120.
void BoundMonitorRange(SettingValues& values);

}  // namespace krv::prefs
