/*
 * Runs the app's MainWindow sender and receiver against a simulated InterfaceUnit bus through a
 * SimPort, with time driven by a fake clock. Each test adds units to the bus and sends requests
 * with KRVxmt. It then calls tsWaitforData once per 50 ms tick until the cycle leaves WaitforData.
 * Finally it compares the window's decoded rows and statuses with the reports in which the bus
 * records what it sent. The tests cover plain, typed, light-controller and eclosion units,
 * injected faults and a per-request fault policy, paced line timing, and a dump stream decoded by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "protocol/link/frames.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace krv {
namespace {

using link::AddressByte;
using link::Request;
using link::RequestBody;
using sim::Fault;
using sim::UnitConfig;
using sim::UnitKind;

// The core's sender and receiver against the simulated bus, tick by tick on a
// fake clock.
class SimulatorTest : public ::testing::Test {
 protected:
  // The port's clock turns 60 Hz fake ticks into microseconds, so three ticks give 50'000 us.
  // Members are built in declaration order, so bus and clock exist before port, and window exists
  // before w binds to it.
  SimulatorTest()
      : port(bus, "SLAB_USBtoUART", [this] { return clock.ticks * 1'000'000 / 60; }),
        window(std::make_unique<MainWindow>(PlatformServices{clock, port, files, shell, {folder.path()}})),
        w(*window) {
    w.cycle.StateReturn = AcquisitionState::SaveData;
    w.cycle.TicksEntry = 100'000;
    PlugIn();
  }
  void PlugIn() {
    // Opening the port and setting SerialPortOpen together make the sender treat the line as
    // usable. The fault test calls this again after a fault has closed the port.
    ASSERT_TRUE(port.Open("SLAB_USBtoUART", {}));
    w.exchange.SerialPortOpen = true;
  }
  // Sends one request and runs the receiver once per 50 ms tick until the
  // exchange ends; gives the number of receiver calls.
  int Exchange(int64_t address, const std::string& body, int64_t monitorRead) {
    // Read passes the addressed unit here and Broadcast passes 1.
    w.schedule.MonitorRead = monitorRead;
    w.KRVxmt(AddressByte(address), body);
    // Gives up after 200 receiver calls, which is ten seconds of fake time, and then returns -1.
    for (int calls = 1; calls <= 200; ++calls) {
      clock.AdvanceMs(50);
      w.tsWaitforData();
      if (w.cycle.State != AcquisitionState::WaitforData) return calls;
    }
    return -1;
  }
  // Address 127 reaches every unit, as the levels test below relies on.
  void Broadcast(Request request, uint8_t offset = 0, const std::string& arguments = {}) {
    Exchange(127, RequestBody(request, offset, arguments), 1);
  }
  int Read(int64_t address, Request request) { return Exchange(address, RequestBody(request), address); }
  // Element 0 of a row holds its value count, so a row starting 2, 245, 512 yields {245, 512}.
  std::vector<int64_t> Row(const DataArray<513>& data, int64_t row) const {
    return {data[row].begin() + 1, data[row].begin() + 1 + data[row][0]};
  }
  sim::Report LastReport() {
    // Taking the reports also clears them, so later calls only see newer exchanges. With no report
    // the result is a default Report.
    std::vector<sim::Report> reports = bus.TakeReports();
    return reports.empty() ? sim::Report{} : reports.back();
  }

  sim::InterfaceUnit bus{7};
  testing::FakeClock clock;
  sim::SimPort port;
  testing::TempFolder folder;
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  std::unique_ptr<MainWindow> window;
  MainWindow& w;
};

// One plain-unit configuration and the status its answers must decode to.
struct PlainCase {
  const char* what;
  UnitConfig config;
  int64_t status;
};

TEST_F(SimulatorTest, PlainMonitorsAnswerWithTheirCountsAndLightStatus) {
  const PlainCase cases[] = {
      {"old format", {.kind = UnitKind::Plain}, StatusGood},
      {"new format, no sensor", {.kind = UnitKind::Plain, .newFormat = true}, StatusGood},
      {"new format, light off", {.kind = UnitKind::Plain, .newFormat = true, .lightSensor = true}, StatusGoodLightOff},
      {"new format, light on", {.kind = UnitKind::Plain, .newFormat = true, .lightSensor = true, .lightOn = true}, StatusGoodLightOn},
      {"environment", {.kind = UnitKind::Environment}, StatusGood},
      {"eclosion", {.kind = UnitKind::Eclosion}, StatusGood},
  };
  // Addresses 1 to 6 follow the order of the cases, so cases[a - 1] is the case for address a.
  // Afterwards address ends one past the last unit.
  int64_t address = 1;
  for (const PlainCase& c : cases) bus.AddUnit(static_cast<int>(address++), c.config);
  // A second round checks the reads again after another bin start.
  for (int round = 0; round < 2; ++round) {
    Broadcast(Request::BinStart);
    for (int64_t a = 1; a < address; ++a) {
      const PlainCase& c = cases[a - 1];
      for (Request request : {Request::ReadBin, Request::ReadLive, Request::ReadBinEnhanced}) {
        Read(a, request);
        const sim::Report report = LastReport();
        EXPECT_EQ(w.rows.MonitorStatus[a], c.status) << c.what;
        EXPECT_EQ(Row(w.rows.DataCounts, a), report.values) << c.what;
        EXPECT_EQ(report.values.size(), 32u) << c.what;
      }
    }
  }
  // SetChannels fills unit 5's first two channels. Index 0 of the row is the count, so the values
  // appear at indices 1 and 2.
  bus.SetChannels(5, {245, 512});
  Read(5, Request::ReadLive);
  EXPECT_EQ(w.rows.DataCounts[5][1], 245);
  EXPECT_EQ(w.rows.DataCounts[5][2], 512);
}

TEST_F(SimulatorTest, LevelsComeAsOneBytePerChannel) {
  bus.AddUnit(9, {});
  Exchange(9, RequestBody(Request::ReadLevels, 4), 9);
  EXPECT_EQ(w.rows.MonitorStatus[9], StatusGood);
  EXPECT_EQ(Row(w.rows.DataCounts, 9), LastReport().values);
  // Channel 32 goes to all units: nothing answers, nothing is decoded.
  w.rows.MonitorStatus[9] = 0;
  Exchange(127, RequestBody(Request::ReadLevels, 31), 9);
  // The status cleared just above stays 0, and the bus made no report, so nothing was filed for
  // unit 9.
  EXPECT_EQ(w.rows.MonitorStatus[9], 0);
  EXPECT_TRUE(bus.TakeReports().empty());
}

TEST_F(SimulatorTest, BinStartClosesTheBinThatReadBinReports) {
  bus.AddUnit(1, {});
  bus.AddUnit(2, {});
  // Twenty exchanges with unit 2 move the fake clock on, so unit 1's running bin collects counts.
  for (int i = 0; i < 20; ++i) Read(2, Request::ReadLive);  // traffic: the bins fill
  Read(1, Request::ReadLive);
  const std::vector<int64_t> running = Row(w.rows.DataCounts, 1);
  Broadcast(Request::BinStart);
  Read(1, Request::ReadBin);
  const std::vector<int64_t> closed = Row(w.rows.DataCounts, 1);
  int64_t runningSum = 0, closedSum = 0;
  for (size_t t = 0; t < 32; ++t) {
    // The closed bin ends later than the earlier running snapshot, so no tube can hold fewer
    // counts.
    EXPECT_GE(closed[t], running[t]) << "tube " << t + 1;
    runningSum += running[t];
    closedSum += closed[t];
  }
  // A zero sum would make the per-tube comparison meaningless.
  EXPECT_GT(runningSum, 0);
  Read(1, Request::ReadBin);
  EXPECT_EQ(Row(w.rows.DataCounts, 1), closed) << "the closed bin stays until the next bin start";
  Read(1, Request::ReadLive);
  int64_t freshSum = 0;
  for (int64_t v : Row(w.rows.DataCounts, 1)) freshSum += v;
  // Just after a bin start, the new running bin must hold under a quarter of the closed bin's
  // total.
  EXPECT_LT(freshSum, closedSum / 4) << "a live read reports the new running bin";
  EXPECT_EQ(LastReport().bin, 1);
}

// These accessors point at one row of a DataRows array, so a TypedCase can name the array to
// check. Element 0 of that row is the count.
const int64_t* Moves(const DataRows& s, int64_t r) { return s.DataMoves[r].data(); }
const int64_t* Counts(const DataRows& s, int64_t r) { return s.DataCounts[r].data(); }
const int64_t* Dwell(const DataRows& s, int64_t r) { return s.DataDwell[r].data(); }
const int64_t* Rest(const DataRows& s, int64_t r) { return s.DataRest[r].data(); }
const int64_t* Position(const DataRows& s, int64_t r) { return s.DataPosition[r].data(); }
const int64_t* Latency(const DataRows& s, int64_t r) { return s.DataLatency[r].data(); }

// mask is the block mask sent in MonitorControl, and quad10 is the unit's configuration flag.
struct TypedCase {
  const char* what;
  uint16_t mask;
  bool quad10;
  // Per array the block type whose values it must hold at the end.
  std::vector<std::pair<unsigned, const int64_t* (*)(const DataRows&, int64_t)>> holds;
};

TEST_F(SimulatorTest, TypedMonitorsSendExactlyTheAskedBlocks) {
  const TypedCase cases[] = {
      {"totals and the single kinds", 0x0001 | 0x0002 | 0x0040 | 0x0080 | 0x0100 | 0x0800, false,
       {{0, Moves}, {1, Counts}, {6, Dwell}, {7, Rest}, {8, Position}, {11, Latency}}},
      {"6-bit quadrants, 16-bit rest, 4-bit positions, latency beams", 0x0010 | 0x0020 | 0x0200 | 0x0400 | 0x1000, false,
       {{4, Moves}, {5, Counts}, {9, Rest}, {10, Position}, {12, Latency}}},
      {"beams, then 10-bit quadrant counts", 0x2000 | 0x4000, true, {{13, Moves}, {160, Counts}}},
      {"4-bit quadrants", 0x0004 | 0x0008, false, {{2, Moves}, {3, Counts}}},
      {"everything the host can ask for", 0x77F3, false,
       {{13, Moves}, {14, Counts}, {6, Dwell}, {9, Rest}, {10, Position}, {12, Latency}}},
  };
  for (const TypedCase& c : cases) {
    bus.AddUnit(12, {.kind = UnitKind::Typed, .lightSensor = true, .quad10 = c.quad10});
    // The argument is three bytes: a zero, the mask's high byte and its low byte, so 0x77F3 is
    // sent as 00 77 F3.
    const std::string mask{'\0', static_cast<char>(c.mask >> 8), static_cast<char>(c.mask & 0xFF)};
    Broadcast(Request::MonitorControl, 0, mask);
    EXPECT_EQ(bus.BlockMask(12), c.mask) << c.what;
    for (int i = 0; i < 30; ++i) Broadcast(Request::BinStart);
    // CollectingData is set only for this read. The answer is filed in row 12 + kReadingCopy.
    w.schedule.CollectingData = true;
    Read(12, Request::ReadBinEnhanced);
    w.schedule.CollectingData = false;
    const sim::Report report = LastReport();
    // The unit has a light sensor and lightOn is not set, hence StatusGoodLightOff.
    EXPECT_EQ(w.rows.MonitorStatus[12 + kReadingCopy], StatusGoodLightOff) << c.what;
    EXPECT_TRUE(w.rows.EnhancedDataRcvdFlag[12 + kReadingCopy]) << c.what;
    // Expects one block per set mask bit, plus one more when quad10 is set. For example, 0x2000 |
    // 0x4000 with quad10 gives 2 + 1 = 3 blocks, and 0x77F3 gives 12.
    size_t expectedBlocks = c.quad10 ? 1 : 0;
    for (unsigned type = 0; type < 16; ++type) expectedBlocks += (c.mask >> type) & 1;
    EXPECT_EQ(report.blocks.size(), expectedBlocks) << c.what;
    // When several requested types fill one array, as types 0, 4 and 13 all fill moves in the last
    // case, the case names the block the array must hold at the end.
    for (const auto& [type, array] : c.holds) {
      const int64_t* row = array(w.rows, 12 + kReadingCopy);
      const std::vector<int64_t>& sent = report.blocks.at(type);
      EXPECT_EQ(std::vector<int64_t>(row + 1, row + 1 + row[0]), sent) << c.what << ", type " << type;
    }
  }
}

TEST_F(SimulatorTest, LightControllerTakesOutletFramesAndReportsThem) {
  bus.AddUnit(125, {.kind = UnitKind::LightController});
  Exchange(125, RequestBody(Request::OutletSwitch, 5, testing::Hex("04 D2 FF FF 00 10")), 3);
  Exchange(125, RequestBody(Request::OutletSwitch, 8 + 2, std::string(6, '\xFF')), 3);
  // The two switch frames leave on-bits 0x05 and 0x10, 0x15 in all, and a light status then
  // reports this as its only value.
  EXPECT_EQ(bus.LightOnBits(), 0x05 | 0x10);
  Exchange(125, RequestBody(Request::LightStatus), 125);
  EXPECT_EQ(w.rows.MonitorStatus[125], StatusGood);
  EXPECT_EQ(Row(w.rows.DataCounts, 125), (std::vector<int64_t>{0x15}));

  Exchange(125, RequestBody(Request::Ramp3, 0, testing::Hex("02 58 13 88 00 00 00 00 00 00 00 00")), 3);
  Exchange(125, RequestBody(Request::LightStatus), 125);
  // After a ramp frame the status row grows from one value to nine. It holds the on-bits, then
  // eight bytes that begin with the ramp frame's first four argument bytes.
  EXPECT_EQ(Row(w.rows.DataCounts, 125), (std::vector<int64_t>{0x15, 2, 0x58, 0x13, 0x88, 0, 0, 0, 0}));
}

TEST_F(SimulatorTest, EclosionMonitorCountsTheTapsItIsSent) {
  bus.AddUnit(4, {.kind = UnitKind::Eclosion});
  bus.AddUnit(5, {.kind = UnitKind::Eclosion});
  w.schedule.TapNow = 127;
  w.settings.TapCount = 3;
  // Tapping address 127 with a count of 3 gives both units three taps. The addressed tap with
  // offset 2 then adds two for unit 4 alone, five in all, and that exchange is filed as
  // StatusNoResponse.
  w.GoTap();
  while (w.cycle.State == AcquisitionState::WaitforData) w.tsWaitforData();
  Exchange(4, RequestBody(Request::Tap, 2), 4);
  EXPECT_EQ(w.rows.MonitorStatus[4], StatusNoResponse);
  EXPECT_EQ(bus.TapsReceived(4), 5);
  EXPECT_EQ(bus.TapsReceived(5), 3);
}

// portStaysOpen is whether the window still counts the port as open after the faulted exchange.
struct FaultCase {
  const char* what;
  sim::FaultSpec fault;
  int64_t status;
  bool portStaysOpen;
};

TEST_F(SimulatorTest, InjectedFaultsGiveTheirStatus) {
  bus.AddUnit(6, {.kind = UnitKind::Plain, .newFormat = true});
  const FaultCase cases[] = {
      {"no answer", {Fault::NoAnswer}, StatusNoConnection, false},
      {"silence after the echo", {Fault::SilenceAfterEcho}, StatusNoResponse, true},
      {"bad checksum", {Fault::BadChecksum}, StatusBadChecksum, true},
      {"wrong address", {Fault::WrongAddress}, StatusBadAddress, true},
      {"wrong start byte", {Fault::WrongStart}, StatusBadStart, true},
      {"echo mismatch", {Fault::EchoMismatch}, StatusEchoMismatch, false},
      {"power-on reset", {Fault::StatusOnly, 0xF1}, StatusPowerOnReset, true},
      {"status byte F5", {Fault::StatusOnly, 0xF5}, 28, true},
      {"unplugged before the echo", {Fault::DropLink}, StatusNoConnection, false},
      {"unplugged mid-reply", {Fault::DropMidReply}, StatusEchoMismatch, false},
  };
  for (const FaultCase& c : cases) {
    // Clears leftovers so that exactly one report belongs to the faulted read.
    bus.TakeReports();
    bus.InjectFault(6, c.fault);
    Read(6, Request::ReadBin);
    EXPECT_EQ(w.rows.MonitorStatus[6], c.status) << c.what;
    const std::vector<sim::Report> reports = bus.TakeReports();
    ASSERT_EQ(reports.size(), 1u) << c.what;
    EXPECT_EQ(reports[0].fault.kind, c.fault.kind) << c.what;
    EXPECT_EQ(w.exchange.SerialPortOpen, c.portStaysOpen) << c.what;
    // Faults that drop the link leave the bus unplugged: no port is listed and opening fails until
    // Replug.
    if (!bus.LinkUp()) {
      EXPECT_TRUE(port.ListPorts().empty()) << c.what;
      EXPECT_FALSE(port.Open("SLAB_USBtoUART", {})) << c.what;
      bus.Replug();
    }
    if (!w.exchange.SerialPortOpen) PlugIn();
    // The fault covers only one exchange, so the read that follows must decode as good.
    Read(6, Request::ReadBin);
    EXPECT_EQ(w.rows.MonitorStatus[6], StatusGood) << c.what << ": the next exchange is good again";
  }
}

TEST_F(SimulatorTest, FaultPolicyChoosesPerRequest) {
  bus.AddUnits(1, 3, {});
  // The policy is asked for each request, and here it faults only address 2.
  bus.SetFaultPolicy([](const sim::RequestInfo& info) {
    return info.address == 2 ? sim::FaultSpec{Fault::BadChecksum} : sim::FaultSpec{};
  });
  for (int64_t a = 1; a <= 3; ++a) Read(a, Request::ReadLive);
  EXPECT_EQ(w.rows.MonitorStatus[1], StatusGood);
  EXPECT_EQ(w.rows.MonitorStatus[2], StatusBadChecksum);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusGood);
  const std::vector<sim::Report> reports = bus.TakeReports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[1].fault.kind, Fault::BadChecksum);
  // One frame is recorded for each of the three requests.
  EXPECT_EQ(bus.TakeFrames().size(), 3u);
}

TEST_F(SimulatorTest, PacedRepliesTakeTheirLineTime) {
  bus.AddUnit(1, {});
  sim::Pacing pacing{.fast = false};
  bus.SetPacing(pacing);
  // Echo 4 bytes and reply 68 bytes at 120 bytes/s, plus two silent ticks.
  const int calls = Read(1, Request::ReadBin);
  EXPECT_EQ(w.rows.MonitorStatus[1], StatusGood);
  // 72 bytes at 120 bytes/s take 600 ms, which is 12 ticks of 50 ms. Two silent ticks make 14, and
  // the bounds allow one tick either way.
  EXPECT_GE(calls, 13);
  EXPECT_LE(calls, 15);

  // A unit that answers later than two timer ticks after its echo is taken as silent.
  pacing.replyDelayUs = 150'000;
  bus.SetPacing(pacing);
  Read(1, Request::ReadBin);
  EXPECT_EQ(w.rows.MonitorStatus[1], StatusNoResponse);
}

TEST(SimulatedDump, StreamsHeaderAndSamplesAtDumpSpeedAfterTheEcho) {
  sim::InterfaceUnit bus;
  bus.AddUnit(3, {.dumpSamples = 5});
  bus.SetPacing({.fast = false});
  const std::string request = link::RequestFrame(AddressByte(3), RequestBody(Request::Dump, 2));
  bus.Receive(request, 0);
  // Four request bytes at 8333 us a byte end the echo at 33'332 us.
  const int64_t echoEnd = 4 * 8333;
  EXPECT_EQ(bus.TakeDue(echoEnd), request);
  // Nothing arrives until 300 ms after the echo.
  EXPECT_EQ(bus.TakeDue(echoEnd + 299'000), "");
  // Three header bytes plus five 4-byte samples make 23 bytes at 1042 us a byte.
  const std::string stream = bus.TakeDue(echoEnd + 300'000 + 23 * 1042);
  ASSERT_EQ(stream.size(), 3u + 5 * 4);
  const sim::Report report = bus.TakeReports().at(0);
  for (size_t i = 0; i < 5; ++i) {
    const auto b = [&](size_t k) { return static_cast<int64_t>(static_cast<uint8_t>(stream[3 + 4 * i + k])); };
    // In a sample's first byte, bit 6 is the first value. The three 2-bit fields below it are the
    // high bits of three 10-bit values whose low bytes follow. For example, a first byte of 0x5B
    // with a next byte of 0x20 gives 1 and then 1 * 256 + 32 = 288.
    const std::vector<int64_t> decoded{(b(0) >> 6) & 1, ((b(0) >> 4) & 3) * 256 + b(1), ((b(0) >> 2) & 3) * 256 + b(2),
                                       (b(0) & 3) * 256 + b(3)};
    EXPECT_EQ(decoded, std::vector<int64_t>(report.dump.begin() + 4 * i, report.dump.begin() + 4 * i + 4)) << i;
  }
}

}  // namespace
}  // namespace krv
