#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/settings/settings.h"

namespace krv::prefs {

// Everything the settings file keeps: the window's settings and the texts of
// the intensity and rapid-pulse labels.
struct SettingValues : settings::Settings {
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

// A line of the file split at its first colon.
struct SettingLine {
  std::string_view whole;
  std::string_view value;  // everything after the colon
};

// One field of the file: its key, the text of its value as written after the
// key and a blank, the rule that reads a line of that key, and its start-up
// value (none: the field keeps what it has, the construction value or the
// text of its label).
struct SettingField {
  std::string_view key;
  std::string (*text)(const SettingValues& values);
  void (*read)(const SettingLine& line, const StartAnchors& anchors, SettingValues& values);
  void (*reset)(const StartAnchors& anchors, settings::Settings& settings);
};

// The fields in the order the file holds them, between its first and last line.
std::span<const SettingField> SettingFields();

// The settings a program starts with, before it reads its file.
settings::Settings StartupSettings(const StartAnchors& anchors);

inline constexpr size_t kMaxSettingLines = 100;
// No line the program writes comes near this; a longer line is cut to it.
inline constexpr size_t kMaxSettingLineLength = 1024;

// The whole file: a first line, a line per field and a last line, each ending CR LF.
std::string FormatSettings(const SettingValues& values);

// Gathers the lines of a text handed over in pieces: the first kMaxSettingLines
// lines, without their line ends (CR LF, CR or LF, also when a piece ends
// between the CR and the LF), each cut to its first kMaxSettingLineLength
// characters. The rest of a cut line is passed over, not kept, however long it
// is: memory stays within the lines kept, time follows the text's length.
class SettingLineCollector {
 public:
  // Takes the next piece of the text; false once it has all its lines.
  bool Add(std::string_view piece);
  // Ends the text, whose last line may lack its line end; call once.
  std::vector<std::string> Finish();

 private:
  bool Full() const { return lines_.size() == kMaxSettingLines; }

  std::vector<std::string> lines_;
  std::string line_;  // the line being gathered, cut
  bool inLine_ = false;  // a character of a line not yet ended was seen
  bool afterCr_ = false;  // the text so far ends in a CR, which an LF may complete
};

// The lines of a whole text, as the collector takes them.
std::vector<std::string> SettingLines(std::string_view text);

// Applies one line to the values by the rule of its key; a line of no known key
// is ignored.
void ApplySettingLine(std::string_view line, const StartAnchors& anchors, SettingValues& values);

// Keeps the last monitor within the first one and 120.
void BoundMonitorRange(SettingValues& values);

}  // namespace krv::prefs
