#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "krv-sim/record.h"
#include "krv-sim/units.h"

namespace krv::sim {

// Byte timing on the line: 10 bits a byte at the line speed, the dump stream at
// its own speed. In fast mode every byte is there at once.
struct Pacing {
  bool fast = true;
  int lineBaud = 1200;
  int dumpBaud = 9600;
  int64_t replyDelayUs = 5'000;   // between the echo and the unit's answer
  int64_t dumpDelayUs = 300'000;  // between the echo and the dump stream
};

// One request as the fault policy sees it.
struct RequestInfo {
  int64_t index = 0;  // frames handled before it
  int64_t bin = 0;
  uint8_t address = 0;
  uint8_t command = 0;
};

using FaultPolicy = std::function<FaultSpec(const RequestInfo&)>;
using ReportSink = std::function<void(const Report&)>;
// A request frame once handled, and the light controller's outlets after it
// (LightState::OnBits; 0 without a controller).
using FrameSink = std::function<void(const std::string& frame, int64_t lightOnBits)>;

// The simulated interface unit and the bus behind it: echoes every request
// byte for byte, then relays the addressed unit's answer. Times are in
// microseconds on the caller's clock. Safe to use from several threads.
class InterfaceUnit {
 public:
  explicit InterfaceUnit(uint64_t seed = 1);

  void AddUnit(int address, const UnitConfig& config);
  void AddUnits(int first, int last, const UnitConfig& config);
  void SetPacing(const Pacing& pacing);

  // The host's side of the line.
  void Receive(std::string_view bytes, int64_t nowUs);
  std::string TakeDue(int64_t nowUs);
  std::optional<int64_t> NextDue() const;
  // Drops the bytes that have arrived at the host and not been read.
  void DropDue(int64_t nowUs);

  // Unplugging: the link fails until it is plugged back in.
  bool LinkUp() const;
  void Unplug();
  void Replug();

  // Faults for the next `count` requests to this address byte, then the policy.
  void InjectFault(int address, FaultSpec fault, int count = 1);
  void SetFaultPolicy(FaultPolicy policy);

  // What the units answered, and every request frame received, in order; taken
  // away by the call. With a sink set, reports go there instead.
  std::vector<Report> TakeReports();
  std::vector<std::string> TakeFrames();
  void SetReportSink(ReportSink sink);
  // Hands every request frame to the sink as well, as soon as it is handled.
  void SetFrameSink(FrameSink sink);
  int64_t BinsStarted() const;

  // State of single units.
  int64_t TapsReceived(int address) const;
  uint16_t BlockMask(int address) const;
  int64_t LightOnBits() const;
  // What the light controller at 125 was told (empty without one).
  LightState Lights() const;
  void SetChannels(int address, const std::vector<int64_t>& values);

 private:
  void Handle(const std::string& frame, int64_t nowUs);
  FaultSpec NextFault(const RequestInfo& info);
  void Emit(std::string_view bytes, int64_t startUs, int baud);
  Report NewReport(uint8_t address, uint8_t command, const FaultSpec& fault) const;
  void Record(Report report);
  Unit* Find(int address);
  const Unit* Find(int address) const;
  void Advance(Unit& unit);
  const LightState* ControllerState() const;

  mutable std::mutex mutex_;
  uint64_t seed_;
  Pacing pacing_;
  std::map<int, std::unique_ptr<Unit>> units_;
  std::map<int, int64_t> unitSteps_;  // frames each unit has accrued
  std::string input_;
  struct Timed {
    int64_t dueUs;
    char byte;
  };
  std::deque<Timed> output_;
  int64_t lineFreeUs_ = 0;
  bool linkUp_ = true;
  int64_t frames_ = 0;
  int64_t bins_ = 0;
  std::map<int, std::deque<FaultSpec>> injected_;
  FaultPolicy policy_;
  ReportSink sink_;
  FrameSink frameSink_;
  std::vector<Report> reports_;
  std::vector<std::string> frameLog_;
};

}  // namespace krv::sim
