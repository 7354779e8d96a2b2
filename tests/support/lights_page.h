#pragma once

#include <cstddef>
#include <cstdint>

#include "app/main_window.h"
#include "platform/clock.h"
#include "support/fake_clock.h"
#include "ui/controls.h"

namespace krv::testing {

// A click on "Light Controller", and the timer tick whose display refresh
// shows the lights page.
inline void ShowLightsPage(MainWindow& w, FakeClock& clock) {
  const ui::Rect label = w.Get<ui::Label>("LightsLabel").Bounds();
  w.Ui().Press(label.left + label.width / 2, label.top + label.height / 2);
  clock.AdvanceMs(50);
  w.MainTimer_Action();
}

// A click in the middle of a matrix cell, as the user makes it on the lights page.
inline void ClickMatrixCell(MainWindow& w, size_t outlet, size_t pulse, int clicks = 1) {
  const ui::Rect cell = w.lightsPage.ChannelCheckBox[outlet][pulse]->Bounds();
  for (int i = 0; i < clicks; ++i) {
    w.Ui().Press(cell.left + cell.width / 2, cell.top + cell.height / 2);
    w.Ui().Release(cell.left + cell.width / 2, cell.top + cell.height / 2);
  }
}

// Local seconds of a time of 5 March 2024, the test day.
inline int64_t TestDayAt(int64_t hour, int64_t minute, int64_t second = 0) {
  return platform::LocalSecondsFromFields({2024, 3, 5, hour, minute, second});
}

// For readings every 5 minutes, the first at 10:20:00: pulse 1 from 10:15:00
// ending 123.4 s into that reading's interval; pulse 2 from 10:00:00 for an
// hour, on through it.
inline void EndingAndLastingPulses(MainWindow& w) {
  w.settings.UpdateInt = 300;
  w.settings.OnTime[0] = TestDayAt(10, 15);
  w.settings.Duration[0] = 3000 + 1234;
  w.settings.OnTime[1] = TestDayAt(10, 0);
  w.settings.Duration[1] = 36000;
}

}  // namespace krv::testing
