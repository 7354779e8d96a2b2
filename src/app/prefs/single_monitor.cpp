#include <algorithm>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "protocol/time/text_number.h"
#include "ui/controls.h"

namespace krv {

namespace {

// The number after the first blank of "Monitor 12"; 0 when there is none.
int64_t MonitorNumberOf(std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return 0;
  const std::string_view rest = text.substr(blank + 1);
  return LeadingNumber(rest.substr(0, rest.find(' ')));
}

}  // namespace

// One step of the monitor the data screen shows, kept within the monitor
// range; a held label steps by 2. The label follows at once; the monitor is
// requested only outside a reading.
void MainWindow::ChangeMonSingle(bool up, bool stepIt) {
  auto& label = Get<ui::Label>("MonitorDataLabel");
  int64_t n = MonitorNumberOf(label.Text());
  if (stepIt) {
    const int64_t step = cycle.MouseGo > 0 ? 2 : 1;
    n += up ? step : -step;
  }
  n = std::max(std::min(n, settings.MonitorMax), settings.MonitorMin);
  label.SetText("Monitor " + std::to_string(n));
  if (!schedule.CollectingData && n != display.MonSingleNext) display.MonSingleNext = n;
}

}  // namespace krv
