#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "krv-sim/record.h"

namespace krv::sim {

enum class UnitKind { Plain, Typed, Environment, Eclosion, LightController };

struct UnitConfig {
  UnitKind kind = UnitKind::Plain;
  // Plain, environment and eclosion monitors: new status-byte format (0xB0) with
  // the light sensor bits, instead of the old format (0x00).
  bool newFormat = false;
  bool lightSensor = false;
  bool lightOn = false;
  // Typed monitors: the status byte's high nibble (0xB, 0xC, 0xD or 0xE), and a
  // 10-bit quadrant counts block after the asked ones.
  uint8_t typedNibble = 0xB;
  bool quad10 = false;
  // Light controller: the 10-byte status from the start (it also turns to it
  // once it gets a ramp or rapid-pulse frame).
  bool longLightStatus = false;
  int dumpSamples = 64;
};

// One unit on the bus behind the interface unit.
class Unit {
 public:
  Unit(int address, UnitConfig config, uint64_t seed) : address_(address), config_(config), rng_(seed) {}
  virtual ~Unit() = default;

  // Activity since the last call: `steps` frames went over the bus.
  virtual void Accrue(int64_t steps) { (void)steps; }
  // A request to all units.
  virtual void Broadcast(uint8_t command, std::string_view arguments) {
    (void)command;
    (void)arguments;
  }
  // The payload of the answer to a request addressed to this unit, or none;
  // fills the report with what the answer means.
  virtual std::optional<std::string> Answer(uint8_t command, std::string_view arguments, Report& report) = 0;

  // The dump stream after the echo of a dump command: 3 header bytes, then samples.
  virtual std::optional<std::string> DumpStream(uint8_t channel, Report& report) {
    (void)channel;
    (void)report;
    return std::nullopt;
  }

  // What tests look at or set, for the kinds that have it.
  virtual int64_t Taps() const { return 0; }
  virtual uint16_t BlockMask() const { return 0; }
  virtual const LightState* Lights() const { return nullptr; }
  virtual void SetChannels(const std::vector<int64_t>& values) { (void)values; }

  int address() const { return address_; }
  const UnitConfig& config() const { return config_; }

 protected:
  int64_t Random(int64_t below) { return static_cast<int64_t>(rng_() % static_cast<uint64_t>(below)); }
  uint8_t PlainStatusByte() const;

  int address_;
  UnitConfig config_;
  std::mt19937_64 rng_;
};

std::unique_ptr<Unit> MakeUnit(int address, const UnitConfig& config, uint64_t seed);

}  // namespace krv::sim
