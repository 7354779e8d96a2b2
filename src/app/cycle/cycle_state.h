#pragma once

#include <cstdint>
#include <string>

#include "app/cycle/acquisition_state.h"

namespace krv {

// Line end of the trace, the fault log and the files.
inline constexpr char CRLF[] = "\r\n";

// Test mode (TestMode): while off, it counts the keys typed on the lights page
// toward the unlock word; once on, it stays on for the rest of the run.
class TestModeState {
 public:
  bool On() const { return value_ < 0; }
  int64_t KeysTyped() const { return On() ? 0 : value_; }
  void CountKey() { ++value_; }
  void ForgetKeys() { value_ = 0; }
  void SwitchOn() { value_ = kOn; }

 private:
  static constexpr int64_t kOn = -1;
  int64_t value_ = 0;
};

// The acquisition machine, the tick timing and the user interface's timing.
struct CycleState {
  AcquisitionState State = AcquisitionState::None;
  AcquisitionState StateReturn = AcquisitionState::None;
  int64_t TimerCount = 0;
  int64_t TicksEntry = 0;
  int64_t TicksEntryP = 0;
  int64_t TicksMax = 0;
  int64_t TicksCount = 0;
  std::string TicksText;
  int64_t SecondsNow = 0;
  int64_t Time2Go = 0;
  int64_t ExactHold = 0;
  std::string KeyNext;
  TestModeState TestMode;
  int64_t QuitTimer = 0;
  int64_t MouseGo = 0;
  bool MouseGoUp = false;
  std::string DebugString;
  std::string ErrorTextNext;
  // A fault found at start-up that the banner shows after the port search's
  // own text, which would otherwise write over it before it is seen.
  std::string ErrorTextNotice;
  int64_t FaultLogCount = 0;

  // The program was asked to end (Quit confirmed, or a stop from the system).
  // Outlets left on are switched off first: once the exchange in flight has
  // ended, the timer asks the controller's status when the run does not know
  // it yet, then sends the switch frames, then the program quits.
  enum class CloseExchange { Earlier, Status, Frame };
  struct ClosingState {
    bool Requested = false;
    bool QuitAsked = false;
    int64_t LastTicks = 0;     // platform ticks by which it quits whatever is left
    bool StatusAsked = false;  // a status question went out on the bus: it is not asked again
    int64_t SwitchedOff = 0;   // outlets whose switch frame's echo came back
    int64_t InFlightOff = 0;   // the outlets the frame in flight switches off
    CloseExchange InFlight = CloseExchange::Earlier;
  } Closing;

  // Routine state of the timer handler
  struct TimerRoutine {
    bool SendMonitorControl = false;
    int64_t TempMon = 0;
    int64_t TempNow = 0;
    int64_t StatusBlinkCount = 0;
    int64_t TicksError = 0;
    int64_t MouseGoP = 0;
    int64_t MouseGoTicks = 0;
  } Timer;
};

// The reading schedule, the unit being read and the requests served between units.
struct ScheduleState {
  int64_t LastBinStart = 0;
  int64_t ReadingTime = 0;
  int64_t ReadingIndex = 0;
  std::string ReadingDateString;
  std::string ReadingTimeString;
  bool CollectingData = false;
  int64_t MonitorRead = 0;
  int64_t TapNow = 0;
  int64_t TapBinStartP = 0;
  bool SaveChanges = false;
  // The last settings write failed: a lasting failure is logged once, not at
  // every attempt.
  bool SettingsWriteFailing = false;
  // The settings file stands but could not be read: this run never writes over it.
  bool SettingsFileKept = false;
  // The settings file was saved in place without a copy, and the log said so.
  bool SettingsWrittenWithoutCopy = false;
};

}  // namespace krv
