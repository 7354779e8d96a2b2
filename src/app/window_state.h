#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace krv {

namespace ui {
class Label;
class RoundRectangle;
class Canvas;
}  // namespace ui

// Bus addresses.
inline constexpr int64_t kLightControllerAddress = 125;
inline constexpr int64_t kBroadcastAddress = 127;
// Row m holds the live reply of unit m, row m + kReadingCopy that of the reading.
inline constexpr int64_t kReadingCopy = 128;
inline constexpr size_t kDataRows = 257;

template <size_t Columns>
using DataArray = std::vector<std::array<int64_t, Columns>>;

// The whole state of the program, as the main window holds it. Names follow the
// window's property names; the grouping follows what each group is for.
struct WindowState {
  // Acquisition machine, tick timing and user-interface timing
  std::string State;
  std::string StateReturn;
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
  int64_t TestMode = 0;
  int64_t QuitTimer = 0;
  int64_t MouseGo = 0;
  bool MouseGoUp = false;
  std::string DebugString;
  std::string ErrorTextNext;
  int64_t FaultLogCount = 0;

  // Reading schedule, monitor range and taps
  int64_t UpdateInt = 0;
  int64_t LastBinStart = 0;
  int64_t ReadingTime = 0;
  int64_t ReadingIndex = 0;
  std::string ReadingDateString;
  std::string ReadingTimeString;
  bool CollectingData = false;
  int64_t MonitorMin = 0;
  int64_t MonitorMax = 0;
  int64_t MonitorRead = 0;
  int64_t TapInterval = 0;
  int64_t TapCount = 0;
  int64_t TapNow = 0;
  int64_t TapBinStartP = 0;
  bool SaveChanges = false;
  // The last settings write failed: a lasting failure is logged once, not at
  // every attempt.
  bool SettingsWriteFailing = false;

  // Monitor link
  bool SerialPortOpen = false;
  bool SerialPortChange = false;
  int64_t SerialPortTicks = 0;
  std::string CommPort;
  std::string XmtString;
  std::string RcvString;
  int64_t RcvWaitCount = 0;
  int64_t HSDumpMode = 0;
  bool EnhancedActive = false;
  std::string SaveCommandString;
  // The off-screen picture of the dump plot, made at start-up.
  std::shared_ptr<ui::Picture> PlotPicture;

  // Data rows and status: row m live, row m + 128 the reading
  DataArray<513> DataCounts = DataArray<513>(kDataRows);
  DataArray<513> DataMoves = DataArray<513>(kDataRows);
  DataArray<513> DataLatency = DataArray<513>(kDataRows);
  DataArray<129> DataDwell = DataArray<129>(kDataRows);
  DataArray<33> DataRest = DataArray<33>(kDataRows);
  DataArray<33> DataPosition = DataArray<33>(kDataRows);
  DataArray<33> DataAux = DataArray<33>(kDataRows);
  std::array<int64_t, kDataRows> MonitorStatus{};
  std::array<bool, kDataRows> EnhancedDataRcvdFlag{};

  // Running totals, by monitor number
  DataArray<129> TotalCounts = DataArray<129>(129);
  std::array<int64_t, 129> TotalStatus{};
  std::array<int64_t, 129> TotalLightSensor{};
  int64_t TotalBins = 0;

  // Display selection, applied at the end of every tick
  int64_t TabSelect = 0;
  int64_t TabSelectNext = 0;
  bool AllFlag = false;
  bool AllFlagNext = false;
  bool LiveData = false;
  bool LiveDataNext = false;
  int64_t MonSingle = 0;
  int64_t MonSingleNext = 0;
  // Two double quotes until the Open handler empties them.
  std::string ShowDataType = "\"\"";
  std::string ShowDataTypeNext = "\"\"";
  int64_t ShowBank = 0;
  int64_t ShowBankNext = 0;
  bool StartupFlag = false;
  const int64_t LineSepY1 = 149;
  const int64_t LineSepY2 = 394;

  // Files, text constants and bit table
  std::optional<std::filesystem::path> DataFolder;
  std::array<std::string, 126> WriteBuffer{};
  std::string CRLF;
  std::string Htab;
  std::array<int64_t, 32> BitMask{};

  // Lights and environment control: pulse k 0..7, outlet 0..5
  std::array<int64_t, 8> OnTime{};
  std::array<int64_t, 8> Duration{};
  std::array<int64_t, 8> Period{};
  std::array<int64_t, 8> RandomPer{};
  int64_t RandomSigma = 0;
  std::array<int64_t, 8> RampTime{};
  std::array<double, 8> MyLastRandom{};
  double LastRandomGaussian = 0;
  double LastRandomUniform = 0;
  std::array<std::array<int64_t, 8>, 6> ChannelCheck{};  // [outlet][pulse]
  std::array<std::array<int64_t, 7>, 6> ChannelGroup{};  // [outlet][gap]
  std::string RampRapidSelect;
  int64_t LightMask = 0;
  int64_t LightMaskNext = 0;
  std::array<bool, 6> OnLamp{};
  std::array<int64_t, 6> Lamp2Go{};
  std::array<int64_t, 6> RampChannel{};
  std::array<int64_t, 6> IntensityChannel{};
  bool TransmitLights = false;
  bool SendRamp = false;
  bool OntimeChange = false;
  int64_t TimeofToday = 0;
  int64_t OnTimeMin = 0;
  int64_t OnTimeMax = 0;
  int64_t OnTimeDefault = 0;

  // Controls cloned at start-up (index 0 of the 1-based arrays stays empty)
  std::array<ui::RoundRectangle*, 121> StatusBox{};
  std::array<ui::Label*, 121> StatusLabel{};
  std::array<ui::Label*, 129> ChText{};
  std::array<ui::Label*, 17> ChTextHeader{};
  std::array<ui::Label*, 8> PulseLabel{};
  std::array<std::array<ui::Label*, 8>, 15> Colon{};  // [column][pulse row]
  std::array<std::array<ui::Label*, 8>, 15> Time{};   // [column][pulse row]
  std::array<std::array<ui::RoundRectangle*, 8>, 6> MyCheckBox{};
  std::array<ui::Label*, 6> ChannelLabel{};
  std::array<ui::Label*, 8> RanPerLabel{};
  std::array<ui::RoundRectangle*, 7> LightBox{};
  std::array<ui::Label*, 7> LightNumber{};
  std::array<ui::Label*, 8> IntensityLabel{};
  std::array<std::array<ui::Canvas*, 8>, 6> ChannelCheckBox{};
  std::array<std::array<ui::Canvas*, 8>, 6> ChannelGroupBox{};
  ui::Label* RapidOnLabel = nullptr;
  ui::Label* RapidPeriodLabel = nullptr;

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

  // Routine state of the reply receiver (the dump plot's sweep)
  struct ReceiverRoutine {
    int64_t Xplot = 0;
    std::array<int64_t, 5> Yplot{};
  } Receiver;
};

}  // namespace krv
