/*
 * Simulates the light controller as a Unit. It takes outlet-switch, ramp and rapid-pulse frames
 * into its LightState and answers only the status request 0x0F. Each accepted frame is rebuilt and
 * kept in state_.frames. The status answer carries the outlets' on bits, plus eight further bytes
 * once the long status is enabled.
 */
#include "krv-sim/light_controller.h"

#include <algorithm>
#include <array>

#include "krv-sim/wire.h"

namespace krv::sim {

namespace {

constexpr uint8_t kStatusRequest = 0x0F;
constexpr uint8_t kRampFirstThree = 0x10;
constexpr uint8_t kRampAllSix = 0x11;
constexpr uint8_t kRapidPulse = 0x12;

// Commands 0x20 to 0x2F switch outlets.
bool IsOutletSwitch(uint8_t command) { return (command & 0xF0) == 0x20; }

int64_t WordAt(std::string_view bytes, size_t at) {
  // Reads a big-endian word: the bytes 0x01 0x2C give 300.
  return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

class LightController final : public Unit {
 public:
  using Unit::Unit;

  std::optional<std::string> Answer(uint8_t command, std::string_view arguments, Report& report) override {
    if (command == kStatusRequest) return Status(report);
    if (!Take(command, arguments)) return std::nullopt;
    std::string whole(1, static_cast<char>(command));
    whole.append(arguments);
    // Only frames that Take accepted are kept, rebuilt as request frames at this unit's address.
    state_.frames.push_back(Frame(kStart, static_cast<uint8_t>(address_), whole));
    // Nothing is answered, so the host sees only the echo.
    return std::nullopt;
  }
  const LightState* Lights() const override { return &state_; }

 private:
  // Acts on a frame; false for a command or length the controller does not know.
  bool Take(uint8_t command, std::string_view arguments) {
    if (IsOutletSwitch(command) && arguments.size() == 6) {
      // Bit 3: outlets 4-6 rather than 1-3; bits 0-2: which of the three are on.
      const size_t first = (command & 0x08) ? 3 : 0;
      // With 0x2D, bit 3 selects outlets 4 to 6, and bits 0 and 2 turn on outlets 4 and 6 while 5
      // goes off. The off times are the words at argument bytes 0, 2 and 4.
      for (size_t j = 0; j < 3; ++j) {
        SimOutlet& outlet = state_.outlets[first + j];
        outlet.on = (command >> j & 1) != 0;
        outlet.offTime = WordAt(arguments, 2 * j);
      }
      return true;
    }
    // 0x10 sets outlets 1 to 3 from 12 bytes, and 0x11 sets all six from 24. Each outlet takes
    // four bytes: a ramp-time word, then an intensity word. A wrong length falls through to false.
    const size_t rampOutlets = command == kRampFirstThree ? 3 : command == kRampAllSix ? 6 : 0;
    if (rampOutlets > 0 && arguments.size() == 4 * rampOutlets) {
      for (size_t k = 0; k < rampOutlets; ++k) {
        state_.outlets[k].rampTime = WordAt(arguments, 4 * k);
        state_.outlets[k].intensity = WordAt(arguments, 4 * k + 2);
      }
      KeepExtras(arguments);
      return true;
    }
    if (command == kRapidPulse && arguments.size() == 12) {
      state_.rapidPeriodMs = WordAt(arguments, 0);
      state_.rapidOnMs = WordAt(arguments, 2);
      // Byte 4 names the outlet. Only the first eight argument bytes are kept, through KeepExtras.
      state_.rapidOutlet = static_cast<uint8_t>(arguments[4]);
      KeepExtras(arguments);
      return true;
    }
    return false;
  }

  // Once it has had a ramp or rapid-pulse frame the controller answers with
  // the long status; its eight further bytes are the start of that frame.
  void KeepExtras(std::string_view arguments) {
    longStatus_ = true;
    // Every accepted ramp or pulse frame has at least 12 argument bytes, so the copy of eight
    // stays within them.
    std::copy_n(arguments.begin(), extras_.size(), extras_.begin());
  }

  std::optional<std::string> Status(Report& report) {
    report.statusByte = 0x00;
    // The first value is the outlets' on bits. The eight extras follow only under the long status,
    // and they stay zero until a ramp or pulse frame is taken.
    report.values = {state_.OnBits()};
    if (config_.longLightStatus || longStatus_) {
      for (const char c : extras_) report.values.push_back(static_cast<uint8_t>(c));
    }
    return std::string(1, static_cast<char>(report.statusByte)) + Bytes(report.values);
  }

  LightState state_;
  // Once set it is never cleared.
  bool longStatus_ = false;
  std::array<char, 8> extras_{};
};

}  // namespace

std::unique_ptr<Unit> MakeLightController(int address, const UnitConfig& config, uint64_t seed) {
  return std::make_unique<LightController>(address, config, seed);
}

}  // namespace krv::sim
