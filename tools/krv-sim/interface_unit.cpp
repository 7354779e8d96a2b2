/*
 * Simulates the interface unit and its bus. Receive gathers the host's bytes into request frames,
 * and Handle echoes each one, picks its fault and lets the addressed unit answer. Emit queues
 * outgoing bytes with due times in output_, and TakeDue hands back those whose time has come. All
 * state sits behind mutex_; the public methods lock it, and the private helpers run with it
 * already held. frames_ counts handled frames and feeds both fault indices and unit accrual.
 */
#include "krv-sim/interface_unit.h"

#include <algorithm>
#include <utility>

#include "krv-sim/wire.h"

namespace krv::sim {

namespace {

// Dumps are requests to addresses 1 to 120 with commands 0x80 to 0x9F; the command's low five bits
// pick the dump.
bool IsDump(uint8_t address, uint8_t command) {
  return address >= 1 && address <= 120 && command >= 0x80 && command <= 0x9F;
}

// The answer as the fault makes it.
std::string Spoil(std::string reply, Fault fault, uint8_t address) {
  switch (fault) {
    // Flips the low bit of the checksum byte.
    case Fault::BadChecksum: reply.back() = static_cast<char>(reply.back() ^ 0x01); break;
    // substr(2, size - 3) is the payload between the address byte and the checksum. It is reframed
    // under another start byte.
    case Fault::WrongStart: reply = Frame(0x54, static_cast<uint8_t>(address + 128), reply.substr(2, reply.size() - 3)); break;
    case Fault::WrongAddress:
      // Replies to the next address, wrapping at 120: 5 becomes 6, and 120 becomes 1. The +128
      // matches the normal reply address.
      reply = Frame(kStart, static_cast<uint8_t>((address % 120) + 1 + 128), reply.substr(2, reply.size() - 3));
      break;
    case Fault::LevelsLength:
      // Keeps only the first payload byte and pads it with 32 zero bytes.
      reply = Frame(kStart, static_cast<uint8_t>(address + 128), reply.substr(2, 1) + std::string(32, '\0'));
      break;
    default: break;
  }
  return reply;
}

}  // namespace

InterfaceUnit::InterfaceUnit(uint64_t seed) : seed_(seed) {}

void InterfaceUnit::AddUnit(int address, const UnitConfig& config) {
  std::lock_guard lock(mutex_);
  // Each unit's seed is seed_ * 1000 + address; with seed 1, unit 7 gets 1007. Units therefore
  // differ, and a run repeats under the same seed.
  units_[address] = MakeUnit(address, config, seed_ * 1000 + static_cast<uint64_t>(address));
  // Starts the unit at the current frame count, so it accrues nothing for frames handled before it
  // was added.
  unitSteps_[address] = frames_;
}

void InterfaceUnit::AddUnits(int first, int last, const UnitConfig& config) {
  for (int address = first; address <= last; ++address) AddUnit(address, config);
}

void InterfaceUnit::SetPacing(const Pacing& pacing) {
  std::lock_guard lock(mutex_);
  pacing_ = pacing;
}

void InterfaceUnit::Receive(std::string_view bytes, int64_t nowUs) {
  std::lock_guard lock(mutex_);
  // While unplugged, incoming bytes are discarded and not buffered.
  if (!linkUp_) return;
  input_.append(bytes);
  while (!input_.empty()) {
    if (static_cast<uint8_t>(input_[0]) != kStart) {
      // Not a frame: echoed like everything else, and dropped.
      Emit(input_.substr(0, 1), nowUs, pacing_.lineBaud);
      input_.erase(0, 1);
      continue;
    }
    // The length needs the start, address and command bytes. A partial frame stays in input_ for
    // the next call.
    if (input_.size() < 3) return;
    const size_t length = RequestLength(static_cast<uint8_t>(input_[1]), static_cast<uint8_t>(input_[2]));
    if (input_.size() < length) return;
    const std::string frame = input_.substr(0, length);
    input_.erase(0, length);
    Handle(frame, nowUs);
    if (frameSink_) {
      // Read after Handle, so the sink sees the outlets as this frame left them.
      const LightState* lights = ControllerState();
      frameSink_(frame, lights ? lights->OnBits() : 0);
    }
    // Handle may have dropped the link and cleared input_; nothing further is parsed.
    if (!linkUp_) return;
  }
}

void InterfaceUnit::Handle(const std::string& frame, int64_t nowUs) {
  const auto address = static_cast<uint8_t>(frame[1]);
  const auto command = static_cast<uint8_t>(frame[2]);
  // The arguments exclude the start, address and command bytes and the trailing checksum.
  const std::string arguments = frame.substr(3, frame.size() - 4);
  frameLog_.push_back(frame);
  // The fault index is the count of frames handled before this one, matching script indices from
  // 0. Every frame counts, including those with a bad checksum or no unit.
  const FaultSpec fault = NextFault({frames_, bins_, address, command});
  ++frames_;
  if (fault.kind == Fault::NoAnswer || fault.kind == Fault::DropLink) {
    // The frame is lost; the record still says which unit missed its turn.
    if (Find(address) != nullptr) Record(NewReport(address, command, fault));
    if (fault.kind == Fault::DropLink) {
      linkUp_ = false;
      output_.clear();
      input_.clear();
    }
    return;
  }

  std::string echo = frame;
  // Only the echo's checksum byte is altered; the frame itself is still handled.
  if (fault.kind == Fault::EchoMismatch) echo.back() = static_cast<char>(echo.back() ^ 0x10);
  Emit(echo, nowUs, pacing_.lineBaud);
  // A frame whose checksum is wrong reaches no unit.
  if (Checksum(frame.substr(0, frame.size() - 1)) != static_cast<uint8_t>(frame.back())) return;
  if (fault.kind == Fault::UnitOff) {
    if (Find(address) != nullptr) Record(NewReport(address, command, fault));
    return;
  }

  // A broadcast gets no reply and no report. Command 0xA0 starts a new bin.
  if (address == kAllUnits) {
    if (command == 0xA0) ++bins_;
    for (auto& [unitAddress, unit] : units_) {
      Advance(*unit);
      unit->Broadcast(command, arguments);
    }
    return;
  }
  Unit* unit = Find(address);
  if (unit == nullptr) return;
  Advance(*unit);
  Report report = NewReport(address, command, fault);
  // The answer cannot start before the echo has left the line.
  const int64_t answerStart = std::max(nowUs, lineFreeUs_);
  if (IsDump(address, command)) {
    const std::optional<std::string> stream = unit->DumpStream(command & 0x1F, report);
    if (!stream) return;
    report.wire = *stream;
    // Under silence the report still carries the dump, but nothing goes on the wire.
    if (fault.kind != Fault::SilenceAfterEcho) Emit(*stream, answerStart + pacing_.dumpDelayUs, pacing_.dumpBaud);
    Record(std::move(report));
    return;
  }
  const std::optional<std::string> payload = unit->Answer(command, arguments, report);
  // A unit that gives no payload leaves just the echo and no report.
  if (!payload) return;
  // StatusOnly replaces the answer with the single byte fault.statusByte. Other faults are applied
  // by Spoil.
  std::string reply = fault.kind == Fault::StatusOnly
                          ? Frame(kStart, static_cast<uint8_t>(address + 128), std::string(1, static_cast<char>(fault.statusByte)))
                          : Spoil(Frame(kStart, static_cast<uint8_t>(address + 128), *payload), fault.kind, address);
  if (fault.kind == Fault::SilenceAfterEcho) reply.clear();
  // Keeps the first half, rounding down: 9 bytes become 4.
  if (fault.kind == Fault::DropMidReply) reply.resize(reply.size() / 2);
  report.wire = reply;
  Emit(reply, answerStart + pacing_.replyDelayUs, pacing_.lineBaud);
  Record(std::move(report));
  if (fault.kind == Fault::DropMidReply) {
    // The link goes once the half reply is on the wire; what came before stays readable.
    linkUp_ = false;
    input_.clear();
  }
}

Report InterfaceUnit::NewReport(uint8_t address, uint8_t command, const FaultSpec& fault) const {
  Report report;
  report.bin = bins_;
  report.address = address;
  report.command = command;
  report.fault = fault;
  return report;
}

// Faults injected for this address byte come first, one per request in order. Once they are used
// up the policy decides, and without a policy the default FaultSpec applies.
FaultSpec InterfaceUnit::NextFault(const RequestInfo& info) {
  auto it = injected_.find(info.address);
  if (it != injected_.end() && !it->second.empty()) {
    const FaultSpec fault = it->second.front();
    it->second.pop_front();
    return fault;
  }
  return policy_ ? policy_(info) : FaultSpec{};
}

void InterfaceUnit::Emit(std::string_view bytes, int64_t startUs, int baud) {
  // Ten bits per byte: at 1200 baud a byte takes 10,000,000 / 1200 = 8333 µs. Each byte is due
  // when its last bit has arrived. In fast mode every byte is due at 0.
  const int64_t byteUs = pacing_.fast ? 0 : 10'000'000 / baud;
  int64_t due = pacing_.fast ? 0 : std::max(startUs, lineFreeUs_);
  for (const char byte : bytes) {
    due += byteUs;
    output_.push_back({due, byte});
  }
  // Every emit starts at or after lineFreeUs_, so output_ stays sorted by due time. TakeDue and
  // DropDue rely on this when they stop at the first byte not yet due.
  lineFreeUs_ = std::max(lineFreeUs_, due);
}

void InterfaceUnit::Record(Report report) {
  // With a sink set, reports_ stays empty.
  if (sink_) {
    sink_(report);
  } else {
    reports_.push_back(std::move(report));
  }
}

void InterfaceUnit::Advance(Unit& unit) {
  // frames_ already includes the current frame. A unit last advanced at 10 and now at 14 accrues
  // 4.
  int64_t& seen = unitSteps_[unit.address()];
  if (frames_ > seen) unit.Accrue(frames_ - seen);
  seen = frames_;
}

std::string InterfaceUnit::TakeDue(int64_t nowUs) {
  std::lock_guard lock(mutex_);
  std::string bytes;
  while (!output_.empty() && output_.front().dueUs <= nowUs) {
    bytes.push_back(output_.front().byte);
    output_.pop_front();
  }
  return bytes;
}

std::optional<int64_t> InterfaceUnit::NextDue() const {
  std::lock_guard lock(mutex_);
  if (output_.empty()) return std::nullopt;
  return output_.front().dueUs;
}

void InterfaceUnit::DropDue(int64_t nowUs) {
  std::lock_guard lock(mutex_);
  while (!output_.empty() && output_.front().dueUs <= nowUs) output_.pop_front();
}

bool InterfaceUnit::LinkUp() const {
  std::lock_guard lock(mutex_);
  return linkUp_;
}

void InterfaceUnit::Unplug() {
  std::lock_guard lock(mutex_);
  linkUp_ = false;
  output_.clear();
  input_.clear();
}

// Unlike Unplug, this resets lineFreeUs_, so the next answer is timed from the caller's clock. The
// frame and bin counts and any injected faults carry over.
void InterfaceUnit::Replug() {
  std::lock_guard lock(mutex_);
  linkUp_ = true;
  output_.clear();
  input_.clear();
  lineFreeUs_ = 0;
}

void InterfaceUnit::InjectFault(int address, FaultSpec fault, int count) {
  std::lock_guard lock(mutex_);
  // A count of zero or less injects nothing.
  for (int i = 0; i < count; ++i) injected_[address].push_back(fault);
}

void InterfaceUnit::SetFaultPolicy(FaultPolicy policy) {
  std::lock_guard lock(mutex_);
  policy_ = std::move(policy);
}

std::vector<Report> InterfaceUnit::TakeReports() {
  std::lock_guard lock(mutex_);
  return std::exchange(reports_, {});
}

std::vector<std::string> InterfaceUnit::TakeFrames() {
  std::lock_guard lock(mutex_);
  return std::exchange(frameLog_, {});
}

void InterfaceUnit::SetReportSink(ReportSink sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

void InterfaceUnit::SetFrameSink(FrameSink sink) {
  std::lock_guard lock(mutex_);
  frameSink_ = std::move(sink);
}

int64_t InterfaceUnit::BinsStarted() const {
  std::lock_guard lock(mutex_);
  return bins_;
}

// Takes no lock; callers hold mutex_.
Unit* InterfaceUnit::Find(int address) {
  auto it = units_.find(address);
  return it == units_.end() ? nullptr : it->second.get();
}

const Unit* InterfaceUnit::Find(int address) const {
  auto it = units_.find(address);
  return it == units_.end() ? nullptr : it->second.get();
}

int64_t InterfaceUnit::TapsReceived(int address) const {
  std::lock_guard lock(mutex_);
  const Unit* unit = Find(address);
  return unit ? unit->Taps() : 0;
}

uint16_t InterfaceUnit::BlockMask(int address) const {
  std::lock_guard lock(mutex_);
  const Unit* unit = Find(address);
  return unit ? unit->BlockMask() : 0;
}

// Takes no lock and returns a pointer into the unit, so it is only valid while mutex_ is held.
const LightState* InterfaceUnit::ControllerState() const {
  const Unit* unit = Find(kLightController);
  return unit ? unit->Lights() : nullptr;
}

LightState InterfaceUnit::Lights() const {
  std::lock_guard lock(mutex_);
  const LightState* lights = ControllerState();
  return lights ? *lights : LightState{};
}

// Locks only through Lights, because mutex_ is not recursive.
int64_t InterfaceUnit::LightOnBits() const { return Lights().OnBits(); }

void InterfaceUnit::SetChannels(int address, const std::vector<int64_t>& values) {
  std::lock_guard lock(mutex_);
  // An address with no unit is ignored.
  if (Unit* unit = Find(address)) unit->SetChannels(values);
}

}  // namespace krv::sim
