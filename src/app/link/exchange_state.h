#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "protocol/link/decoded_reply.h"
#include "ui/picture.h"

namespace krv {

// Phases of the high-speed dump (HSDumpMode): off, the dump command sent and
// its echo awaited, the stream's header, then the samples.
enum class DumpPhase { Off = 0, AwaitEcho = 1, Header = 2, Samples = 3 };

// The serial port and the exchange under way on the bus.
struct ExchangeState {
  bool SerialPortOpen = false;
  bool SerialPortChange = false;
  int64_t SerialPortTicks = 0;
  std::string XmtString;
  std::string RcvString;
  int64_t RcvWaitCount = 0;
  DumpPhase HSDumpMode = DumpPhase::Off;
  bool EnhancedActive = false;
  std::string SaveCommandString;
  // The outcome of the last exchange with the unit being read.
  DecodedReply Reply;
  // The off-screen picture of the dump plot, made with the plot window.
  std::shared_ptr<ui::Picture> PlotPicture;

  // Routine state of the reply receiver (the dump plot's sweep)
  struct ReceiverRoutine {
    int64_t Xplot = 0;
    std::array<int64_t, 5> Yplot{};
  } Receiver;
};

}  // namespace krv
