#include <algorithm>

#include "app/main_window.h"
#include "protocol/settings/page_texts.h"

namespace krv {

namespace {
constexpr ui::Color kSelected = 0x000000;
constexpr ui::Color kNotSelected = 0x808080;
constexpr int64_t kLongestInterval = 3600;
}  // namespace

// Leaving the page changes none of its texts; bringing it up writes them all
// from the current values, so a value changed elsewhere shows here.
void MainWindow::ShowPrefScreen(bool show) {
  Get<ui::Label>("PrefsLabel").SetTextColor(show ? kSelected : kNotSelected);
  if (!show) return;
  ShowUpdateInt();
  Get<ui::Label>("MonRangeText").SetText(prefs::MonitorRangeText(settings.MonitorMin, settings.MonitorMax));
  Get<ui::Label>("TapCountLabel").SetText(prefs::TapCountText(settings.TapCount));
  ShowTapInterval();
  ShowUplinkDelay();
}

void MainWindow::ShowUpdateInt() {
  settings.UpdateInt = std::clamp<int64_t>(settings.UpdateInt, 1, kLongestInterval);
  Get<ui::Label>("UpdIntText").SetText(prefs::ReadingIntervalText(settings.UpdateInt));
}

void MainWindow::ShowTapInterval() { Get<ui::Label>("TapIntLabel").SetText(prefs::TapIntervalText(settings.TapInterval)); }

}  // namespace krv
