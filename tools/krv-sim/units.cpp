/*
 * Simulates the monitors on the bus: plain, eclosion, environment and typed, each made by MakeUnit
 * from its config. Accrue adds random activity to a running bin. A bin-start broadcast moves the
 * running bin into the closed bin and clears it. Answer then reads either bin and fills the Report
 * with the values before they are packed. A typed monitor sends only the blocks named by the mask
 * from its last monitor-control broadcast.
 */
#include "krv-sim/units.h"

#include <algorithm>
#include <array>

#include "krv-sim/light_controller.h"
#include "krv-sim/wire.h"

namespace krv::sim {

namespace {

constexpr uint8_t kBinStart = 0xA0;
constexpr uint8_t kMonitorControl = 0x40;

// Taps run 0x20-0x2F; an eclosion monitor adds the low nibble, so 0x23 adds 3.
bool IsTap(uint8_t command) { return command >= 0x20 && command <= 0x2F; }
bool IsLevels(uint8_t command) { return command >= 0xD0 && command <= 0xEF; }
// The 0x08 variants are the enhanced reads, which only a typed monitor answers differently.
bool ReadsClosedBin(uint8_t command) { return command == 0xB0 || command == 0xB8; }
bool ReadsRunningBin(uint8_t command) { return command == 0xC0 || command == 0xC8; }
bool IsEnhancedRead(uint8_t command) { return command == 0xB8 || command == 0xC8; }

// Takes a copy and lowers each value to at most cap, so with cap 15 a value of 40 becomes 15.
Values Capped(Values values, int64_t cap) {
  for (int64_t& v : values) v = std::min(v, cap);
  return values;
}

std::string WithStatus(uint8_t status, const std::string& body) { return std::string(1, static_cast<char>(status)) + body; }

// Plain monitors report one count per tube; the bin start closes the running bin.
class PlainMonitor : public Unit {
 public:
  using Unit::Unit;

  void Accrue(int64_t steps) override {
    // Each tube gains a draw of 0..2*steps and stops at 65535; with steps 3, each tube gains 0 to
    // 6.
    for (int64_t& count : running_) count = std::min<int64_t>(65535, count + Random(2 * steps + 1));
  }
  void Broadcast(uint8_t command, std::string_view arguments) override {
    (void)arguments;
    if (command == kBinStart) {
      // Running counts up to the bin start become the closed bin that the 0xB0 and 0xB8 reads
      // return.
      closed_ = running_;
      running_.fill(0);
    }
    // A broadcast tap counts just as an addressed one does.
    if (IsTap(command)) Tapped(command);
  }
  std::optional<std::string> Answer(uint8_t command, std::string_view arguments, Report& report) override {
    (void)arguments;
    if (IsTap(command)) {
      Tapped(command);
      // A tap gets no answer on the wire.
      return std::nullopt;
    }
    if (IsLevels(command)) return Levels(report);
    // Any other command goes unanswered.
    if (!ReadsClosedBin(command) && !ReadsRunningBin(command)) return std::nullopt;
    report.statusByte = PlainStatusByte();
    // The environment monitor's BinValues ignores this bin.
    const auto& bin = ReadsClosedBin(command) ? closed_ : running_;
    report.values = BinValues(bin);
    return WithStatus(report.statusByte, Words(report.values));
  }
  std::optional<std::string> DumpStream(uint8_t channel, Report& report) override {
    // Header 0x5A, channel, 0, then fixed samples. The flag is clear for samples 0-7 and set for
    // 8-15, and so on. For i=9 and channel 2 the sample is flag set, a=63, b=119, c=960.
    std::string stream{'\x5A', static_cast<char>(channel), '\0'};
    for (int i = 0; i < config_.dumpSamples; ++i) {
      const bool flag = (i / 8) % 2 == 1;
      const int64_t a = (i * 7) % 1024, b = (i * 13 + channel) % 1024, c = 1023 - a;
      stream += sim::DumpSample(flag, a, b, c);
      report.dump.insert(report.dump.end(), {flag ? 1 : 0, a, b, c});
    }
    return stream;
  }
  int64_t Taps() const override { return taps_; }

 protected:
  virtual Values BinValues(const std::array<int64_t, 32>& bin) { return Values(bin.begin(), bin.end()); }
  // Nothing by default, so a plain monitor's Taps stays 0.
  virtual void Tapped(uint8_t command) { (void)command; }

  // Answers a levels command with the status byte and 32 random bytes of 0..255.
  std::optional<std::string> Levels(Report& report) {
    report.statusByte = PlainStatusByte();
    report.values.clear();
    for (int t = 0; t < 32; ++t) report.values.push_back(Random(256));
    return WithStatus(report.statusByte, Bytes(report.values));
  }

  std::array<int64_t, 32> running_{};
  std::array<int64_t, 32> closed_{};
  int64_t taps_ = 0;
};

// An eclosion monitor counts the taps of its tapper.
class EclosionMonitor final : public PlainMonitor {
 public:
  using PlainMonitor::PlainMonitor;

 protected:
  // The low nibble of the tap command is added, so 0x2F adds 15.
  void Tapped(uint8_t command) override { taps_ += command & 0x0F; }
};

// An environment monitor reports its 32 channels as they stand, not binned.
class EnvironmentMonitor final : public PlainMonitor {
 public:
  EnvironmentMonitor(int address, UnitConfig config, uint64_t seed) : PlainMonitor(address, config, seed) {
    // Channels start at 200..231 until SetChannels replaces them.
    for (size_t k = 0; k < channels_.size(); ++k) channels_[k] = 200 + static_cast<int64_t>(k);
  }
  void SetChannels(const std::vector<int64_t>& values) override {
    // Copies at most 32 values; a shorter vector leaves the rest as they were, and extra values
    // are ignored.
    std::copy_n(values.begin(), std::min(values.size(), channels_.size()), channels_.begin());
  }

 protected:
  // Closed and running reads both return the current channels.
  Values BinValues(const std::array<int64_t, 32>&) override { return Values(channels_.begin(), channels_.end()); }

 private:
  std::array<int64_t, 32> channels_{};
};

// A typed-data monitor: 16 beams per tube, moves and counts binned per beam;
// each block type the mask asks for is made from them or drawn afresh.
class TypedMonitor final : public Unit {
 public:
  using Unit::Unit;

  // At least a chance of one per beam, so a short bus still shows activity.
  void Accrue(int64_t steps) override {
    // 512 beams are 32 tubes of 16. Each beam gains 0..steps/8+1 with no cap here, so even steps 0
    // gives 0 or 1. Caps apply only when blocks are packed.
    for (size_t i = 0; i < 512; ++i) {
      moves_.running[i] += Random(steps / 8 + 2);
      counts_.running[i] += Random(steps / 8 + 2);
    }
  }
  void Broadcast(uint8_t command, std::string_view arguments) override {
    if (command == kBinStart) {
      moves_.Close();
      counts_.Close();
    }
    if (command == kMonitorControl && arguments.size() == 3) {
      // The mask is arguments[1] as the high byte and arguments[2] as the low byte; arguments[0]
      // is not read.
      mask_ = static_cast<uint16_t>(static_cast<uint8_t>(arguments[1]) << 8 | static_cast<uint8_t>(arguments[2]));
    }
  }
  std::optional<std::string> Answer(uint8_t command, std::string_view arguments, Report& report) override {
    (void)arguments;
    if (!ReadsClosedBin(command) && !ReadsRunningBin(command)) return std::nullopt;
    const bool closed = ReadsClosedBin(command);
    // 0x08 marks a light sensor and 0x04 marks the light on; without a sensor both are clear.
    const uint8_t light = config_.lightSensor ? (config_.lightOn ? 0x0C : 0x08) : 0x00;
    if (!IsEnhancedRead(command)) {
      report.statusByte = static_cast<uint8_t>(config_.typedNibble << 4 | light);
      // A non-enhanced read sends 32 word totals of the count beams.
      report.values = Totals(counts_.Bin(closed));
      return WithStatus(report.statusByte, Words(report.values));
    }
    // Bit 0x02 marks the enhanced answer: with nibble 0xB and the light sensed on, the byte is
    // 0xBE. A zero byte follows, then each masked block in ascending type.
    report.statusByte = static_cast<uint8_t>(config_.typedNibble << 4 | light | 0x02);
    std::string payload = WithStatus(report.statusByte, std::string(1, '\0'));
    for (unsigned type = 0; type <= 14; ++type) {
      if (mask_ & (1u << type)) AddBlock(payload, type, closed, report);
    }
    // The 10-bit quadrant block is added whenever quad10 is set, whatever the mask.
    if (config_.quad10) AddBlock(payload, 160, closed, report);
    return payload;
  }
  uint16_t BlockMask() const override { return mask_; }

 private:
  struct Beams {
    std::array<int64_t, 512> running{};
    std::array<int64_t, 512> closed{};
    void Close() {
      closed = running;
      running.fill(0);
    }
    const std::array<int64_t, 512>& Bin(bool closedBin) const { return closedBin ? closed : running; }
  };

  // Beam i adds to tube i/16, and each total is capped at 65535.
  static Values Totals(const std::array<int64_t, 512>& beams) {
    Values totals(32, 0);
    for (size_t i = 0; i < 512; ++i) totals[i / 16] += beams[i];
    return Capped(totals, 65535);
  }
  // Quadrant q of a tube is its beams 4q+1 .. 4q+4.
  static Values Quadrants(const std::array<int64_t, 512>& beams, int64_t cap) {
    Values quadrants(128, 0);
    for (size_t i = 0; i < 512; ++i) quadrants[i / 4] += beams[i];
    return Capped(quadrants, cap);
  }
  // n values, each in plus..plus+below-1.
  Values Draw(size_t n, int64_t below, int64_t plus = 0) {
    Values values(n);
    for (int64_t& v : values) v = Random(below) + plus;
    return values;
  }
  Values DrawDwell() {
    Values quadrants;
    for (int t = 0; t < 32; ++t) {
      // Four percentages per tube that sum to 100; for example a=40, b=30, c=10 leaves 20.
      const int64_t a = Random(101), b = Random(101 - a), c = Random(101 - a - b);
      quadrants.insert(quadrants.end(), {a, b, c, 100 - a - b - c});
    }
    return quadrants;
  }
  Values DrawLatencyBeams() {
    Values beams = Draw(512, 256);
    // Beam 16 of each tube (indices 15, 31, ...) is zeroed, since LatencyBeam does not send it.
    for (size_t i = 15; i < 512; i += 16) beams[i] = 0;
    return beams;
  }

  void AddBlock(std::string& payload, unsigned type, bool closed, Report& report) {
    const auto& moves = moves_.Bin(closed);
    const auto& counts = counts_.Bin(closed);
    Values values;
    std::string body;
    switch (type) {
      case 0: values = Totals(moves); body = Words(values); break;
      case 1: values = Totals(counts); body = Words(values); break;
      case 2: values = Quadrants(moves, 15); body = Nibbles(values); break;
      case 3: values = Quadrants(counts, 15); body = Nibbles(values); break;
      case 4: values = Quadrants(moves, 63); body = SixBit(values); break;
      case 5: values = Quadrants(counts, 63); body = SixBit(values); break;
      case 6: values = DrawDwell(); body = Dwell(values); break;
      // Rest is drawn as 0..249 and multiplied by 4, so Rest8's division by 4 is exact.
      case 7: values = Draw(32, 250); for (int64_t& v : values) v *= 4; body = Rest8(values); break;
      case 8: values = Draw(32, 4, 1); body = Position2(values); break;
      case 9: values = Draw(32, 3600); body = Words(values); break;
      case 10: values = Draw(32, 16, 1); body = Position4(values); break;
      case 11: values = Draw(128, 256); body = Bytes(values); break;
      case 12: values = DrawLatencyBeams(); body = LatencyBeam(values); break;
      case 13: values = Capped(Values(moves.begin(), moves.end()), 15); body = Nibbles(values); break;
      case 14: values = Capped(Values(counts.begin(), counts.end()), 15); body = Nibbles(values); break;
      case 160: values = Quadrants(counts, 1023); body = TenBit(values); break;
      // An unknown type adds neither bytes nor a report entry.
      default: return;
    }
    payload.push_back(static_cast<char>(type));
    payload += body;
    // The report keeps the values before packing, keyed by block type.
    report.blocks[type] = std::move(values);
  }

  Beams moves_;
  Beams counts_;
  uint16_t mask_ = 0;
};

}  // namespace

uint8_t Unit::PlainStatusByte() const {
  // The old format is always 0x00. The light-on bit needs a sensor, so a sensor with the light on
  // gives 0xBC.
  if (!config_.newFormat) return 0x00;
  return static_cast<uint8_t>(0xB0 | (config_.lightSensor ? 0x08 : 0) | (config_.lightSensor && config_.lightOn ? 0x04 : 0));
}

std::unique_ptr<Unit> MakeUnit(int address, const UnitConfig& config, uint64_t seed) {
  switch (config.kind) {
    case UnitKind::Plain: return std::make_unique<PlainMonitor>(address, config, seed);
    case UnitKind::Typed: return std::make_unique<TypedMonitor>(address, config, seed);
    case UnitKind::Environment: return std::make_unique<EnvironmentMonitor>(address, config, seed);
    case UnitKind::Eclosion: return std::make_unique<EclosionMonitor>(address, config, seed);
    case UnitKind::LightController: return MakeLightController(address, config, seed);
  }
  // Reached only for a kind outside the enum.
  return nullptr;
}

}  // namespace krv::sim
