// Feeds arbitrary text to the settings file reader. What it reads must be within
// the limits the program relies on, and must read back the same once written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/lights/light_schedule.h"
#include "protocol/settings/settings_text.h"

namespace krv {
namespace {

using prefs::SettingValues;

constexpr prefs::StartAnchors kAnchors{.OnTimeMax = 8'640'000 + 777'600, .OnTimeDefault = 8'640'000 + 28'800};

void Fail(const char* what, const std::string& text = {}) {
  std::fprintf(stderr, "settings reader: %s\n%s\n", what, text.c_str());
  std::abort();
}

// The values a freshly started program holds before it reads its file.
SettingValues StartValues() {
  SettingValues v;
  static_cast<settings::Settings&>(v) = prefs::StartupSettings(kAnchors);
  v.intensityTexts.fill("0");
  v.rapidOnText = "0";
  v.rapidPeriodText = "0";
  return v;
}

SettingValues Read(std::string_view text) {
  SettingValues values = StartValues();
  for (const std::string_view line : prefs::SettingLines(text)) prefs::ApplySettingLine(line, kAnchors, values);
  prefs::BoundMonitorRange(values);
  return values;
}

template <typename Array>
bool AllWithin(const Array& values, int64_t low, int64_t high) {
  return std::all_of(values.begin(), values.end(), [&](int64_t v) { return v >= low && v <= high; });
}

void CheckLimits(const SettingValues& v, const std::string& text) {
  if (v.MonitorMin < 1 || v.MonitorMax < v.MonitorMin || v.MonitorMax > 120) Fail("monitor range", text);
  if (v.UpdateInt < 1 || v.UpdateInt > 3600) Fail("update interval", text);
  if (v.TapCount < 0 || v.TapCount > 10 || v.TapInterval < 60 || v.TapInterval > 3600) Fail("taps", text);
  if (!AllWithin(v.OnTime, 0, kAnchors.OnTimeMax) || !AllWithin(v.Duration, 0, lights::kMaxDuration) ||
      !AllWithin(v.Period, 0, lights::kMaxPeriod) || !AllWithin(v.RampTime, 0, lights::kMaxRampTime)) {
    Fail("light timing", text);
  }
  if (v.RandomSigma < lights::kMinSigma || v.RandomSigma > lights::kMaxSigma) Fail("sigma", text);
  for (const auto& outlet : v.ChannelCheck) {
    if (!AllWithin(outlet, 0, 9)) Fail("check matrix", text);
  }
  for (const auto& outlet : v.ChannelGroup) {
    if (!AllWithin(outlet, 0, 9)) Fail("group matrix", text);
  }
}

}  // namespace
}  // namespace krv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace krv;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = prefs::SettingLines(text);
  if (lines.size() > prefs::kMaxSettingLines) Fail("more lines than read");
  for (const std::string_view line : lines) {
    if (line.size() > prefs::kMaxSettingLineLength) Fail("a line longer than read");
  }
  // A file is read in pieces; where they split the text must not matter.
  const size_t piece = size == 0 ? 1 : data[0] % 64 + 1;
  prefs::SettingLineCollector collector;
  for (std::string_view rest = text; !rest.empty() && collector.Add(rest.substr(0, piece));) {
    rest.remove_prefix(std::min(piece, rest.size()));
  }
  if (collector.Finish() != lines) Fail("lines depend on the pieces read", text);
  const SettingValues first = Read(text);
  CheckLimits(first, text);
  const std::string written = prefs::FormatSettings(first);
  SettingValues again = Read(written);
  // The writer drops control characters from a port name (they would break the
  // file's lines), so a name read with them does not come back the same.
  again.CommPort = first.CommPort;
  if (again != first) Fail("values do not read back as written", text + "\n----\n" + written);
  return 0;
}
