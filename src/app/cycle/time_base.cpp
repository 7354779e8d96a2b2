/*
 * Works out the current day's light-schedule bounds from the local clock, and splits a reading's
 * time text into the date and time labels of the main screen.
 */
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
  // Integer division drops the time of day. For example, 100000 s gives day 86400, so OnTimeMin is
  // -691200, OnTimeDefault 115200 and OnTimeMax 864000.
  const int64_t day = seconds / kSecondsPerDay * kSecondsPerDay;
  lights.TimeofToday = day;
  lights.OnTimeMin = day - kNineDays;
  lights.OnTimeDefault = day + kEightHours;
  lights.OnTimeMax = day + kNineDays;
  return seconds;
}

void MainWindow::ShowReadingInfo() {
  const std::string text = Seconds2String(schedule.ReadingTime);
  const size_t first = text.find(',');
  const size_t second = text.find(',', first + 1);
  // The date is the text before the first comma; the time is the text between the first two
  // commas.
  schedule.ReadingDateString = text.substr(0, first);
  schedule.ReadingTimeString = text.substr(first + 1, second - first - 1);
  WriteLabelText(controls.DateofReading, schedule.ReadingDateString);
  WriteLabelText(controls.TimeofReading, schedule.ReadingTimeString);
  WriteLabelText(controls.IndexText, std::to_string(schedule.ReadingIndex));
}

}  // namespace krv
