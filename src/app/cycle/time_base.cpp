#include "app/screens/label_text.h"
#include "app/main_window.h"
#include "protocol/time/time_text.h"

namespace krv {

namespace {
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kNineDays = 777600;
constexpr int64_t kEightHours = 28800;
}  // namespace

int64_t MainWindow::GetTime() {
  const int64_t seconds = platform::LocalSecondsFromFields(platform_.clock.Now());
  const int64_t day = seconds / kSecondsPerDay * kSecondsPerDay;
  TimeofToday = day;
  OnTimeMin = day - kNineDays;
  OnTimeDefault = day + kEightHours;
  OnTimeMax = day + kNineDays;
  return seconds;
}

void MainWindow::ShowReadingInfo() {
  const std::string text = Seconds2String(ReadingTime);
  const size_t first = text.find(',');
  const size_t second = text.find(',', first + 1);
  ReadingDateString = text.substr(0, first);
  ReadingTimeString = text.substr(first + 1, second - first - 1);
  WriteLabelText(Get<ui::Label>("DateofReading"), ReadingDateString);
  WriteLabelText(Get<ui::Label>("TimeofReading"), ReadingTimeString);
  WriteLabelText(Get<ui::Label>("IndexText"), std::to_string(ReadingIndex));
}

}  // namespace krv
