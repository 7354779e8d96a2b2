/*
 * Writes and reads the settings file through one table of fields, each holding a key, a function
 * that writes its value, one that reads a line of that key and an optional start-up reset.
 * FormatSettings walks the table in order between a header line and a trailer line, and
 * StartupSettings runs each reset on default-built Settings. Reading takes the text through
 * SettingLineCollector into bounded lines and hands each to ApplySettingLine, which finds the
 * field by the key up to the first colon, ignoring case. Monitor Max is read unbounded, so
 * BoundMonitorRange is what brings it back within range once the lines are applied.
 */
#include "protocol/settings/settings_text.h"

#include <algorithm>

#include "protocol/lights/light_schedule.h"
#include "protocol/time/text_compare.h"
#include "protocol/time/text_number.h"
#include "protocol/settings/page_steps.h"
#include "protocol/settings/step_lists.h"

namespace krv::prefs {

namespace {

// The start-up value of both the reading and the tap interval; 1800 is an entry of
// kReadingIntervals and of kTapIntervals.
constexpr int64_t kDefaultInterval = 1800;
// The tap interval read is only limited to the ends of kTapIntervals, so a value between entries,
// such as 90, is kept as read.
constexpr int64_t kMinTapInterval = 60;
constexpr int64_t kMaxTapInterval = 3600;

// ---- Writing

template <size_t N>
std::string Numbers(const std::array<int64_t, N>& numbers) {
  std::string text;
  // Single blanks go between the numbers and none before the first: {1, 2, 3} gives "1 2 3".
  for (const int64_t n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::string KindChars(const link::DataChoice& choice, const std::array<link::DataKind, 6>& kinds) {
  std::string chars;
  // One '1' or '0' per kind, in the order of the kinds array; each kind is a pointer to a member
  // of the choice.
  for (const link::DataKind kind : kinds) chars += choice.*kind ? '1' : '0';
  return chars;
}

template <size_t Outlets, size_t Rows>
std::string MatrixChars(const std::array<std::array<int64_t, Rows>, Outlets>& matrix) {
  std::string chars;
  for (size_t row = 0; row < Rows; ++row) {
    // Pulse by pulse: the six outlets of pulse 0 come first, then those of pulse 1, so
    // ChannelCheck gives 8 × 6 = 48 characters; ReadMatrix reads them back in the same order.
    for (size_t outlet = 0; outlet < Outlets; ++outlet) chars += std::to_string(matrix[outlet][row]);
  }
  return chars;
}

// A CR or LF in a port name would break the line structure of the file.
std::string WithoutControlCharacters(std::string text) {
  // Bytes below 32 and DEL are removed; bytes from 128 up stay, since the lambda sees them as
  // unsigned.
  std::erase_if(text, [](unsigned char c) { return c < 32 || c == 127; });
  return text;
}

// ---- Reading

int64_t Number(const SettingLine& line) { return LeadingNumber(line.value); }

// Out-of-range numbers are moved to the nearer end, unlike InRangeOr below.
int64_t Limited(const SettingLine& line, int64_t low, int64_t high) { return std::clamp(Number(line), low, high); }

// Position p (from 1) of the character string, which starts at the second
// character after the colon; 0 when the string is shorter.
char StringChar(const SettingLine& line, size_t p) { return p < line.value.size() ? line.value[p] : 0; }

int64_t Digit(const SettingLine& line, size_t p) {
  const char c = StringChar(line, p);
  // A missing position or any character but a digit reads as 0.
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The whole line split at every blank: k blanks make k + 1 fields.
std::vector<std::string_view> Fields(std::string_view whole) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // Consecutive blanks give empty fields: "a  b" splits into "a", "" and "b".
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
void ForEightFields(const SettingLine& line, Rule rule) {
  const std::vector<std::string_view> fields = Fields(line.whole);
  // Nine fields means the key and eight values separated by single blanks, which works only
  // because these keys contain no blank; a doubled or trailing blank changes the count, and then
  // the whole line is ignored and all eight values stay as they were.
  if (fields.size() != 9) return;
  for (size_t k = 0; k < 8; ++k) rule(LeadingNumber(fields[k + 1]), k);
}

void ReadKinds(const SettingLine& line, const std::array<link::DataKind, 6>& kinds, link::DataChoice& choice) {
  // Position 1 is the first flag, because position 0 is the blank written after the key; a missing
  // or non-'1' character clears the kind.
  for (size_t p = 1; p <= kinds.size(); ++p) choice.*kinds[p - 1] = StringChar(line, p) == '1';
}

template <size_t Outlets, size_t Rows>
void ReadMatrix(const SettingLine& line, std::array<std::array<int64_t, Rows>, Outlets>& matrix) {
  for (size_t row = 0; row < Rows; ++row) {
    // The inverse of MatrixChars: for ChannelGroup (6 outlets, 7 rows), row 2 and outlet 3 read
    // position 6 × 2 + 3 + 1 = 16.
    for (size_t outlet = 0; outlet < Outlets; ++outlet) matrix[outlet][row] = Digit(line, Outlets * row + outlet + 1);
  }
}

// A pulse value outside 0..high is replaced, not limited.
int64_t InRangeOr(int64_t value, int64_t high, int64_t replacement) {
  return value < 0 || value > high ? replacement : value;
}

using Values = SettingValues;
using Anchors = StartAnchors;
using Line = SettingLine;

// Keys include their colon, since ApplySettingLine compares the text up to and including the first
// colon.
const std::array<SettingField, 20> kFields = {{
    {"Update Interval:", [](const Values& v) { return std::to_string(v.UpdateInt); },
     [](const Line& line, const Anchors&, Values& v) {
       const int64_t n = Number(line);
       // A number that is not one of the offered intervals leaves the current value unchanged.
       if (std::find(kReadingIntervals.begin(), kReadingIntervals.end(), n) != kReadingIntervals.end()) v.UpdateInt = n;
     },
     [](const Anchors&, settings::Settings& s) { s.UpdateInt = kDefaultInterval; }},
    {"Monitor Min:", [](const Values& v) { return std::to_string(v.MonitorMin); },
     [](const Line& line, const Anchors&, Values& v) { v.MonitorMin = Limited(line, 1, kMaxMonitor); },
     [](const Anchors&, settings::Settings& s) { s.MonitorMin = 1; }},
    {"Monitor Max:", [](const Values& v) { return std::to_string(v.MonitorMax); },
     [](const Line& line, const Anchors&, Values& v) { v.MonitorMax = Number(line); },
     [](const Anchors&, settings::Settings& s) { s.MonitorMax = 1; }},
    {"Comm Port:", [](const Values& v) { return WithoutControlCharacters(v.CommPort); },
     [](const Line& line, const Anchors&, Values& v) {
       // Leading blanks and tabs are skipped; a value of only blanks makes find_first_not_of
       // return npos, which the min turns into an empty name.
       const std::string_view name = line.value.substr(std::min(line.value.find_first_not_of(" \t"), line.value.size()));
       // A name of two characters or fewer keeps the current port.
       if (name.size() > 2) v.CommPort = name;
     },
     [](const Anchors&, settings::Settings& s) { s.CommPort.clear(); }},
    {"Eclosion TapCount:", [](const Values& v) { return std::to_string(v.TapCount); },
     [](const Line& line, const Anchors&, Values& v) { v.TapCount = Limited(line, 0, kMaxTapCount); },
     [](const Anchors&, settings::Settings& s) { s.TapCount = 0; }},
    {"Eclosion TapInterval:", [](const Values& v) { return std::to_string(v.TapInterval); },
     [](const Line& line, const Anchors&, Values& v) {
       v.TapInterval = Limited(line, kMinTapInterval, kMaxTapInterval);
     },
     [](const Anchors&, settings::Settings& s) { s.TapInterval = kDefaultInterval; }},
    {"Import Checkboxes:", [](const Values& v) { return KindChars(v.DataKinds, link::kAcquireKinds); },
     [](const Line& line, const Anchors&, Values& v) { ReadKinds(line, link::kAcquireKinds, v.DataKinds); }, nullptr},
    {"Export Checkboxes:", [](const Values& v) { return KindChars(v.DataKinds, link::kSaveKinds); },
     [](const Line& line, const Anchors&, Values& v) { ReadKinds(line, link::kSaveKinds, v.DataKinds); }, nullptr},
    {"LightsOnTime:", [](const Values& v) { return Numbers(v.OnTime); },
     [](const Line& line, const Anchors& anchors, Values& v) {
       // Each start is checked against today's anchors rather than against a fixed limit.
       ForEightFields(line, [&](int64_t n, size_t k) { v.OnTime[k] = InRangeOr(n, anchors.OnTimeMax, anchors.OnTimeDefault); });
     },
     [](const Anchors& anchors, settings::Settings& s) { s.OnTime.fill(anchors.OnTimeDefault); }},
    {"LightsDuration:", [](const Values& v) { return Numbers(v.Duration); },
     [](const Line& line, const Anchors&, Values& v) {
       ForEightFields(line, [&](int64_t n, size_t k) {
         v.Duration[k] = InRangeOr(n, lights::kMaxDuration, lights::kDefaultDuration);
       });
     },
     [](const Anchors&, settings::Settings& s) { s.Duration.fill(lights::kDefaultDuration); }},
    {"LightsRepeatPeriod:", [](const Values& v) { return Numbers(v.Period); },
     [](const Line& line, const Anchors&, Values& v) {
       ForEightFields(line, [&](int64_t n, size_t k) { v.Period[k] = InRangeOr(n, lights::kMaxPeriod, lights::kDefaultPeriod); });
     },
     [](const Anchors&, settings::Settings& s) { s.Period.fill(lights::kDefaultPeriod); }},
    {"LightsCheckMatrix:", [](const Values& v) { return MatrixChars(v.ChannelCheck); },
     [](const Line& line, const Anchors&, Values& v) { ReadMatrix(line, v.ChannelCheck); }, nullptr},
    {"LightsGroupMatrix:", [](const Values& v) { return MatrixChars(v.ChannelGroup); },
     [](const Line& line, const Anchors&, Values& v) { ReadMatrix(line, v.ChannelGroup); }, nullptr},
    {"RandomPeriodFlags:",
     [](const Values& v) {
       std::string flags;
       for (const int64_t kind : v.RandomPer) flags += std::to_string(kind);
       return flags;
     },
     [](const Line& line, const Anchors&, Values& v) {
       // One digit per pulse from position 1, matching the flags written without separators.
       for (size_t k = 0; k < v.RandomPer.size(); ++k) v.RandomPer[k] = Digit(line, k + 1);
     },
     [](const Anchors&, settings::Settings& s) { s.RandomPer.fill(0); }},
    {"RandomSigma:", [](const Values& v) { return std::to_string(v.RandomSigma); },
     [](const Line& line, const Anchors&, Values& v) {
       v.RandomSigma = Limited(line, lights::kMinSigma, lights::kMaxSigma);
     },
     [](const Anchors&, settings::Settings& s) { s.RandomSigma = lights::kDefaultSigma; }},
    {"RampRapidSelect:", [](const Values& v) { return v.RampRapidSelect; },
     [](const Line& line, const Anchors&, Values& v) {
       const std::vector<std::string_view> fields = Fields(line.whole);
       const bool known = fields.size() == 2 && (EqualsIgnoringCase(fields[1], "Ramp") || EqualsIgnoringCase(fields[1], "Rapid"));
       // Matched ignoring case but kept as written; any other line, including one with extra
       // words, clears the choice.
       v.RampRapidSelect = known ? std::string(fields[1]) : std::string();
     },
     nullptr},
    {"Intensity:",
     [](const Values& v) {
       std::string texts;
       for (const std::string& intensity : v.intensityTexts) texts += (texts.empty() ? "" : " ") + intensity;
       return texts;
     },
     [](const Line& line, const Anchors&, Values& v) {
       ForEightFields(line, [&](int64_t n, size_t k) {
         // Each value is clamped and kept as text, since the intensities are held as label texts.
         v.intensityTexts[k] = std::to_string(std::clamp<int64_t>(n, 0, lights::kMaxIntensity));
       });
     },
     nullptr},
    {"RampTime:", [](const Values& v) { return Numbers(v.RampTime); },
     [](const Line& line, const Anchors&, Values& v) {
       ForEightFields(line, [&](int64_t n, size_t k) { v.RampTime[k] = std::clamp<int64_t>(n, 0, lights::kMaxRampTime); });
     },
     nullptr},
    {"RapidOn:", [](const Values& v) { return v.rapidOnText; },
     [](const Line& line, const Anchors&, Values& v) {
       // Stored as the text of the clamped number, so a value of " 75ms" becomes "75".
       v.rapidOnText = std::to_string(Limited(line, 0, lights::kMaxRapidMs));
     },
     nullptr},
    {"RapidPeriod:", [](const Values& v) { return v.rapidPeriodText; },
     [](const Line& line, const Anchors&, Values& v) {
       v.rapidPeriodText = std::to_string(Limited(line, 0, lights::kMaxRapidMs));
     },
     nullptr},
}};

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const SettingField> SettingFields() { return kFields; }

settings::Settings StartupSettings(const StartAnchors& anchors) {
  settings::Settings startup;
  for (const SettingField& field : kFields) {
    // Fields without a reset keep the values that a default-built Settings has.
    if (field.reset != nullptr) field.reset(anchors, startup);
  }
  return startup;
}

std::string FormatSettings(const SettingValues& values) {
  std::string text = "KRVSystem3 Settings File\r\n";
  // Each line is the key, one blank and the value, which is why readers that count character
  // positions start at 1.
  for (const SettingField& field : kFields) text += std::string(field.key) + " " + field.text(values) + "\r\n";
  return text + "End of File\r\n";
}

bool SettingLineCollector::Add(std::string_view text) {
  while (!text.empty() && !Full()) {
    // A CR that ended the previous piece or line lets a following LF be dropped, so a CR LF split
    // across pieces still ends only one line.
    if (afterCr_) {
      afterCr_ = false;
      if (text.front() == '\n') {
        text.remove_prefix(1);
        continue;
      }
    }
    const size_t end = text.find_first_of("\r\n");
    // Only the room left up to kMaxSettingLineLength is appended; once the line is full nothing
    // more of it is kept, though the search for its end goes on.
    line_.append(text.substr(0, std::min(end, kMaxSettingLineLength - line_.size())));
    // With no line end in this piece, the line carries on into the next piece.
    if (end == std::string_view::npos) {
      inLine_ = true;
      break;
    }
    // CR, LF and CR LF each end one line; only a CR is remembered, for an LF that may follow it.
    afterCr_ = text[end] == '\r';
    lines_.push_back(std::move(line_));
    // Cleared after the move, since a moved-from string has no guaranteed content.
    line_.clear();
    inLine_ = false;
    text.remove_prefix(end + 1);
  }
  // Once 100 lines are kept the loop stops, and the rest of the text is dropped.
  return !Full();
}

std::vector<std::string> SettingLineCollector::Finish() {
  // A last line without a line end is kept; a text that ends in a line end adds no empty line.
  if (inLine_) lines_.push_back(std::move(line_));
  return std::move(lines_);
}

std::vector<std::string> SettingLines(std::string_view text) {
  SettingLineCollector collector;
  collector.Add(text);
  // With the whole text in one piece, lines past kMaxSettingLines are dropped.
  return collector.Finish();
}

void ApplySettingLine(std::string_view whole, const StartAnchors& anchors, SettingValues& values) {
  const size_t colon = whole.find(':');
  if (colon == std::string_view::npos) return;
  // The key keeps its colon: "monitor min: 5" gives the key "monitor min:", which matches "Monitor
  // Min:", and the value " 5".
  const std::string_view key = whole.substr(0, colon + 1);
  const auto field =
      std::ranges::find_if(kFields, [&](const SettingField& f) { return EqualsIgnoringCase(key, f.key); });
  // A line without a colon, or with an unknown key, changes nothing.
  if (field != kFields.end()) field->read(SettingLine{whole, whole.substr(colon + 1)}, anchors, values);
}

void BoundMonitorRange(SettingValues& values) {
  // The last monitor is raised to the first, then capped at kMaxMonitor: with a first monitor of
  // 40, a last of 7 becomes 40 and a last of 500 becomes 120.
  values.MonitorMax = std::min(std::max(values.MonitorMax, values.MonitorMin), kMaxMonitor);
}

}  // namespace krv::prefs
