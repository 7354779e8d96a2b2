#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace krv::sim {

// What can go wrong with one exchange, injected on purpose.
enum class Fault {
  None,
  NoAnswer,          // the frame is lost: no echo, nothing
  SilenceAfterEcho,  // echo, then the unit stays silent
  BadChecksum,
  WrongAddress,
  WrongStart,
  EchoMismatch,  // one echoed byte differs
  StatusOnly,    // the unit answers with a single status byte
  LevelsLength,  // the unit answers with its status byte and 32 zero bytes, the length of a monitor's levels
  DropLink,      // the link goes down before the echo (unplugged)
  DropMidReply,  // echo and half the reply, then the link goes down
  UnitOff,       // the unit is switched off: echo, the frame reaches no unit, nothing answers
};

struct FaultSpec {
  Fault kind = Fault::None;
  uint8_t statusByte = 0xF1;  // for StatusOnly: power-on reset
};

// One answer of one unit, as the unit meant it. A frame lost to a fault
// (no answer, link dropped) is recorded with the fault and no values.
struct Report {
  int64_t bin = 0;  // bin starts seen before it
  int address = 0;
  uint8_t command = 0;
  FaultSpec fault;
  uint8_t statusByte = 0;
  std::vector<int64_t> values;                       // counts, levels, light status, channel values
  std::map<unsigned, std::vector<int64_t>> blocks;   // typed blocks by type
  std::vector<int64_t> dump;                         // flag, A, B, C per dump sample
  std::string wire;                                  // the bytes after the echo, as sent
};

// One outlet of the light controller as the frames left it; times in tenths.
struct SimOutlet {
  bool on = false;
  int64_t offTime = 0xFFFF;  // after the switch frame; 0xFFFF: not within the interval
  int64_t rampTime = 0;
  int64_t intensity = 0;
};

// What the light controller was told: its outlets, the rapid pulsing, and
// every frame it took, whole and in order.
struct LightState {
  std::array<SimOutlet, 6> outlets{};
  int64_t rapidPeriodMs = 0;
  int64_t rapidOnMs = 0;
  int64_t rapidOutlet = 0;
  std::vector<std::string> frames;

  // Bit k set: outlet k + 1 is on.
  int64_t OnBits() const {
    int64_t bits = 0;
    for (size_t k = 0; k < outlets.size(); ++k) bits |= outlets[k].on ? int64_t{1} << k : 0;
    return bits;
  }
};

}  // namespace krv::sim
