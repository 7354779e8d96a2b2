#include "protocol/settings/settings_text.h"

#include <algorithm>

#include "protocol/time/text_compare.h"
#include "protocol/time/text_number.h"
#include "protocol/lights/light_schedule.h"

namespace krv::prefs {

namespace {

constexpr std::array<int64_t, 23> kReadingIntervals = {1,   2,   3,   4,   5,   6,   10,  12,   15,   20,   30,  60,
                                                       120, 180, 240, 300, 360, 600, 720, 900, 1200, 1800, 3600};
constexpr int64_t kMaxMonitor = 120;
constexpr int64_t kMaxTapCount = 10;
constexpr int64_t kMinTapInterval = 60;
constexpr int64_t kMaxTapInterval = 3600;

// ---- Writing

void AppendNumbers(std::string& text, const std::array<int64_t, 8>& numbers) {
  for (const int64_t n : numbers) text += " " + std::to_string(n);
}

std::string SquareChars(const std::array<bool, 6>& squares) {
  std::string chars;
  for (const bool on : squares) chars += on ? '1' : '0';
  return chars;
}

template <size_t Outlets, size_t Rows>
std::string MatrixChars(const std::array<std::array<int64_t, Rows>, Outlets>& matrix) {
  std::string chars;
  for (size_t row = 0; row < Rows; ++row) {
    for (size_t outlet = 0; outlet < Outlets; ++outlet) chars += std::to_string(matrix[outlet][row]);
  }
  return chars;
}

// A CR or LF in a port name would break the line structure of the file.
std::string WithoutControlCharacters(std::string text) {
  std::erase_if(text, [](unsigned char c) { return c < 32 || c == 127; });
  return text;
}

// ---- Reading

// One line split at its first colon.
struct Line {
  std::string_view whole;
  std::string_view value;  // everything after the colon
};

int64_t Number(const Line& line) { return LeadingNumber(line.value); }

int64_t Limited(const Line& line, int64_t low, int64_t high) { return std::clamp(Number(line), low, high); }

// Position p (from 1) of the character string, which starts at the second
// character after the colon; 0 when the string is shorter.
char StringChar(const Line& line, size_t p) { return p < line.value.size() ? line.value[p] : 0; }

int64_t Digit(const Line& line, size_t p) {
  const char c = StringChar(line, p);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The whole line split at every blank: k blanks make k + 1 fields.
std::vector<std::string_view> Fields(std::string_view whole) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t blank = whole.find(' '); blank != std::string_view::npos; blank = whole.find(' ', start)) {
    fields.push_back(whole.substr(start, blank - start));
    start = blank + 1;
  }
  fields.push_back(whole.substr(start));
  return fields;
}

// Applies rule(value of pulse k, k) for the eight pulses when the line holds the
// key and exactly eight values.
template <typename Rule>
void ForEightFields(const Line& line, Rule rule) {
  const std::vector<std::string_view> fields = Fields(line.whole);
  if (fields.size() != 9) return;
  for (size_t k = 0; k < 8; ++k) rule(LeadingNumber(fields[k + 1]), k);
}

void ReadSquares(const Line& line, std::array<bool, 6>& squares) {
  for (size_t p = 1; p <= squares.size(); ++p) squares[p - 1] = StringChar(line, p) == '1';
}

template <size_t Outlets, size_t Rows>
void ReadMatrix(const Line& line, std::array<std::array<int64_t, Rows>, Outlets>& matrix) {
  for (size_t row = 0; row < Rows; ++row) {
    for (size_t outlet = 0; outlet < Outlets; ++outlet) matrix[outlet][row] = Digit(line, Outlets * row + outlet + 1);
  }
}

// A pulse value outside 0..high is replaced, not limited.
int64_t InRangeOr(int64_t value, int64_t high, int64_t replacement) {
  return value < 0 || value > high ? replacement : value;
}

using Rule = void (*)(const Line&, const StartAnchors&, SettingValues&);

struct KeyRule {
  std::string_view key;
  SettingKey id;
  Rule apply;
};

const std::array<KeyRule, 20> kKeyRules = {{
    {"Update Interval:", SettingKey::UpdateInterval,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       const int64_t n = Number(line);
       if (std::find(kReadingIntervals.begin(), kReadingIntervals.end(), n) != kReadingIntervals.end()) v.UpdateInt = n;
     }},
    {"Monitor Min:", SettingKey::MonitorMin,
     [](const Line& line, const StartAnchors&, SettingValues& v) { v.MonitorMin = Limited(line, 1, kMaxMonitor); }},
    {"Monitor Max:", SettingKey::MonitorMax,
     [](const Line& line, const StartAnchors&, SettingValues& v) { v.MonitorMax = Number(line); }},
    {"Comm Port:", SettingKey::CommPort,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       const std::string_view name = line.value.substr(std::min(line.value.find_first_not_of(" \t"), line.value.size()));
       if (name.size() > 2) v.CommPort = name;
     }},
    {"Eclosion TapCount:", SettingKey::TapCount,
     [](const Line& line, const StartAnchors&, SettingValues& v) { v.TapCount = Limited(line, 0, kMaxTapCount); }},
    {"Eclosion TapInterval:", SettingKey::TapInterval,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       v.TapInterval = Limited(line, kMinTapInterval, kMaxTapInterval);
     }},
    {"Import Checkboxes:", SettingKey::ImportSquares,
     [](const Line& line, const StartAnchors&, SettingValues& v) { ReadSquares(line, v.importSquares); }},
    {"Export Checkboxes:", SettingKey::ExportSquares,
     [](const Line& line, const StartAnchors&, SettingValues& v) { ReadSquares(line, v.exportSquares); }},
    {"LightsOnTime:", SettingKey::OnTime,
     [](const Line& line, const StartAnchors& anchors, SettingValues& v) {
       ForEightFields(line, [&](int64_t n, size_t k) { v.OnTime[k] = InRangeOr(n, anchors.OnTimeMax, anchors.OnTimeDefault); });
     }},
    {"LightsDuration:", SettingKey::Duration,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       ForEightFields(line, [&](int64_t n, size_t k) {
         v.Duration[k] = InRangeOr(n, lights::kMaxDuration, lights::kDefaultDuration);
       });
     }},
    {"LightsRepeatPeriod:", SettingKey::Period,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       ForEightFields(line, [&](int64_t n, size_t k) { v.Period[k] = InRangeOr(n, lights::kMaxPeriod, lights::kDefaultPeriod); });
     }},
    {"LightsCheckMatrix:", SettingKey::CheckMatrix,
     [](const Line& line, const StartAnchors&, SettingValues& v) { ReadMatrix(line, v.ChannelCheck); }},
    {"LightsGroupMatrix:", SettingKey::GroupMatrix,
     [](const Line& line, const StartAnchors&, SettingValues& v) { ReadMatrix(line, v.ChannelGroup); }},
    {"RandomPeriodFlags:", SettingKey::RandomFlags,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       for (size_t k = 0; k < v.RandomPer.size(); ++k) v.RandomPer[k] = Digit(line, k + 1);
     }},
    {"RandomSigma:", SettingKey::RandomSigma,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       v.RandomSigma = Limited(line, lights::kMinSigma, lights::kMaxSigma);
     }},
    {"RampRapidSelect:", SettingKey::RampRapidSelect,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       const std::vector<std::string_view> fields = Fields(line.whole);
       const bool known = fields.size() == 2 && (EqualsIgnoringCase(fields[1], "Ramp") || EqualsIgnoringCase(fields[1], "Rapid"));
       v.RampRapidSelect = known ? std::string(fields[1]) : std::string();
     }},
    {"Intensity:", SettingKey::Intensity,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       ForEightFields(line, [&](int64_t n, size_t k) {
         v.intensityTexts[k] = std::to_string(std::clamp<int64_t>(n, 0, lights::kMaxIntensity));
       });
     }},
    {"RampTime:", SettingKey::RampTime,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       ForEightFields(line, [&](int64_t n, size_t k) { v.RampTime[k] = std::clamp<int64_t>(n, 0, lights::kMaxRampTime); });
     }},
    {"RapidOn:", SettingKey::RapidOn,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       v.rapidOnText = std::to_string(Limited(line, 0, lights::kMaxRapidMs));
     }},
    {"RapidPeriod:", SettingKey::RapidPeriod,
     [](const Line& line, const StartAnchors&, SettingValues& v) {
       v.rapidPeriodText = std::to_string(Limited(line, 0, lights::kMaxRapidMs));
     }},
}};

}  // namespace

std::string FormatSettings(const SettingValues& v) {
  std::string text = "KRVSystem3 Settings File\r\n";
  text += "Update Interval: " + std::to_string(v.UpdateInt) + "\r\n";
  text += "Monitor Min: " + std::to_string(v.MonitorMin) + "\r\n";
  text += "Monitor Max: " + std::to_string(v.MonitorMax) + "\r\n";
  text += "Comm Port: " + WithoutControlCharacters(v.CommPort) + "\r\n";
  text += "Eclosion TapCount: " + std::to_string(v.TapCount) + "\r\n";
  text += "Eclosion TapInterval: " + std::to_string(v.TapInterval) + "\r\n";
  text += "Import Checkboxes: " + SquareChars(v.importSquares) + "\r\n";
  text += "Export Checkboxes: " + SquareChars(v.exportSquares) + "\r\n";
  text += "LightsOnTime:";
  AppendNumbers(text, v.OnTime);
  text += "\r\nLightsDuration:";
  AppendNumbers(text, v.Duration);
  text += "\r\nLightsRepeatPeriod:";
  AppendNumbers(text, v.Period);
  text += "\r\nLightsCheckMatrix: " + MatrixChars(v.ChannelCheck) + "\r\n";
  text += "LightsGroupMatrix: " + MatrixChars(v.ChannelGroup) + "\r\n";
  text += "RandomPeriodFlags: ";
  for (const int64_t kind : v.RandomPer) text += std::to_string(kind);
  text += "\r\nRandomSigma: " + std::to_string(v.RandomSigma) + "\r\n";
  text += "RampRapidSelect: " + v.RampRapidSelect + "\r\n";
  text += "Intensity:";
  for (const std::string& intensity : v.intensityTexts) text += " " + intensity;
  text += "\r\nRampTime:";
  AppendNumbers(text, v.RampTime);
  text += "\r\nRapidOn: " + v.rapidOnText + "\r\n";
  text += "RapidPeriod: " + v.rapidPeriodText + "\r\n";
  text += "End of File\r\n";
  return text;
}

SettingLineList SettingLines(std::string_view text) {
  SettingLineList list;
  std::vector<std::string_view>& lines = list.lines;
  while (!text.empty() && lines.size() < kMaxSettingLines) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    if (end > kMaxSettingLineLength) {
      list.overlong = true;
      break;
    }
    lines.push_back(text.substr(0, end));
    size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    text.remove_prefix(next);
  }
  return list;
}

SettingKey ApplySettingLine(std::string_view whole, const StartAnchors& anchors, SettingValues& values) {
  const size_t colon = whole.find(':');
  if (colon == std::string_view::npos) return SettingKey::None;
  const std::string_view key = whole.substr(0, colon + 1);
  for (const KeyRule& rule : kKeyRules) {
    if (EqualsIgnoringCase(key, rule.key)) {
      rule.apply(Line{whole, whole.substr(colon + 1)}, anchors, values);
      return rule.id;
    }
  }
  return SettingKey::None;
}

void BoundMonitorRange(SettingValues& values) {
  values.MonitorMax = std::min(std::max(values.MonitorMax, values.MonitorMin), kMaxMonitor);
}

}  // namespace krv::prefs
