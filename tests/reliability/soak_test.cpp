// A week of readings every minute from 120 monitors and the light controller on
// the simulated bus, with faults drawn at random from a fixed seed: spoiled and
// lost answers, link drops with a later replug, and spells of failing file
// writes. Every monitor file is then held against what the simulator reported.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "reliability/row_groups.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/memory_file_system.h"

namespace krv {
namespace {

using sim::Fault;
using sim::FaultSpec;

constexpr uint64_t kSeed = 20240305;
constexpr int64_t kReadings = 7 * 1440;
constexpr int kLightController = 125;
constexpr int kFirstTyped = 81;

const platform::Path kAppFolder = "/soak";
const platform::Path kDataFolder = kAppFolder / "KRVSystem3Data";

// The file status of each spoiled exchange.
const std::map<Fault, int64_t> kFailureStatus = {
    {Fault::NoAnswer, 50},    {Fault::DropLink, 50},     {Fault::SilenceAfterEcho, 51}, {Fault::WrongStart, 52},
    {Fault::WrongAddress, 53}, {Fault::EchoMismatch, 54}, {Fault::DropMidReply, 54},      {Fault::BadChecksum, 55},
};
// A unit that answers with its status byte alone: 0xF0 + n gives 23 + n.
const std::vector<FaultSpec> kSpoilers = {
    {Fault::NoAnswer},     {Fault::SilenceAfterEcho}, {Fault::BadChecksum},         {Fault::WrongAddress},
    {Fault::WrongStart},   {Fault::EchoMismatch},     {Fault::StatusOnly, 0xF1},    {Fault::StatusOnly, 0xF6},
};

// Monitors 1-60 plain, 61-80 plain with a light sensor (61-70 lit), 81-120
// typed (81-100 with a lit light sensor), and the light controller.
void AddUnits(sim::InterfaceUnit& bus) {
  bus.AddUnits(1, 60, {.kind = sim::UnitKind::Plain});
  bus.AddUnits(61, 70, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true, .lightOn = true});
  bus.AddUnits(71, 80, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  bus.AddUnits(kFirstTyped, 100, {.kind = sim::UnitKind::Typed, .lightSensor = true, .lightOn = true});
  bus.AddUnits(101, 120, {.kind = sim::UnitKind::Typed});
  bus.AddUnit(kLightController, {.kind = sim::UnitKind::LightController});
}

int64_t LightFlag(int unit) { return (unit >= 61 && unit <= 70) || (unit >= kFirstTyped && unit <= 100) ? 1 : 0; }

// Reading every minute, monitors 1-120, outlet 1 in use (so the light
// controller is read first), moves and counts asked of the typed monitors.
std::string SettingsFile() {
  return "KRVSystem3 Settings File\r\nUpdate Interval: 60\r\nMonitor Min: 1\r\nMonitor Max: 120\r\n"
         "Comm Port: ZentravikHOBX\r\nImport Checkboxes: 110000\r\nExport Checkboxes: 100000\r\n"
         "LightsCheckMatrix: 100000\r\nEnd of File\r\n";
}

// One answer the simulator recorded, with the reading it belongs to.
struct Answer {
  int64_t reading;
  sim::Report report;
};

// What one unit's rows of one reading must say.
struct Expectation {
  int64_t status = 50;
  int64_t light = 0;
  std::vector<std::pair<std::string, std::vector<int64_t>>> rows = {{"Ct", {}}};
};

Expectation Expect(int unit, const Answer* answer) {
  Expectation e;
  if (answer == nullptr) return e;  // nothing reached the bus: no connection
  const sim::Report& r = answer->report;
  if (r.fault.kind == Fault::StatusOnly) {
    e.status = 23 + (r.fault.statusByte - 0xF0);
    return e;
  }
  if (r.fault.kind != Fault::None) {
    e.status = kFailureStatus.at(r.fault.kind);
    return e;
  }
  e.status = 1;
  e.light = LightFlag(unit);
  if (unit == kLightController) {
    std::vector<int64_t> outlets;
    for (int k = 0; k < 6; ++k) outlets.push_back((r.values.at(0) >> k) & 1);
    e.rows = {{"Ct", outlets}};
  } else if (unit >= kFirstTyped) {
    e.rows = {{"MT", r.blocks.at(0)}, {"CT", r.blocks.at(1)}};
  } else {
    e.rows = {{"Ct", r.values}};
  }
  return e;
}

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    AddUnits(bus);
    bus.SetFaultPolicy([this](const sim::RequestInfo& info) { return DrawFault(info); });
    bus.SetReportSink([this](const sim::Report& report) { Recorded(report); });
    files.CreateFolder(kAppFolder);
    files.ReplaceFile(kAppFolder / "KRVSystem3 Settings.txt", SettingsFile());
    clock.SetLocal({2024, 3, 5, 0, 0, 30});
    window = std::make_unique<MainWindow>(PlatformServices{clock, port, files, shell, {kAppFolder}});
    window->Event_Open();
  }

  // About one exchange in 160 is spoiled, and the link drops about every 6000
  // frames, now and then in the middle of a reply.
  FaultSpec DrawFault(const sim::RequestInfo& info) {
    const uint64_t draw = faultRng() % 100'000;
    if (draw < 10) return {Fault::DropLink};
    if (draw < 16) return {Fault::DropMidReply};
    if (info.address == 127 || draw >= 640) return {};
    return kSpoilers[draw % kSpoilers.size()];
  }

  void Recorded(const sim::Report& report) {
    const uint8_t read = window->exchange.EnhancedActive ? 0xB8 : 0xB0;
    const bool readsReading = report.address == kLightController ? report.command == 0x0F : report.command == read;
    if (!window->schedule.CollectingData || !readsReading) return;
    answers[report.address].push_back({window->schedule.ReadingIndex, report});
  }

  // Simulated time goes in timer periods while the program is busy and in whole
  // seconds while it waits for the next reading.
  void Tick() {
    const bool idle = !window->schedule.CollectingData && window->cycle.State == AcquisitionState::CheckStatus;
    clock.AdvanceMs(idle ? 1000 : 50);
    window->MainTimer_Action();
    UnplugAndReplug();
    if (window->schedule.ReadingIndex != lastReading) ReadingStarted();
  }

  void UnplugAndReplug() {
    if (bus.LinkUp()) return;
    if (replugAt == 0) {
      replugAt = clock.seconds + 20 + static_cast<int64_t>(faultRng() % 900);
      ++linkDrops;
    }
    if (clock.seconds >= replugAt) {
      bus.Replug();
      replugAt = 0;
    }
  }

  // A spell of failing writes starts at about one reading in 300 and lasts 2 to 8
  // readings; none runs into the end of the week.
  void ReadingStarted() {
    const bool finished = !window->schedule.CollectingData && lastReading > 0;
    lastReading = window->schedule.ReadingIndex;
    stamps.push_back(window->schedule.ReadingDateString + "\t" + window->schedule.ReadingTimeString);
    if (finished) return;
    if (failWritesUntil > 0 && lastReading >= failWritesUntil) {
      files.failWrites = false;
      failWritesUntil = 0;
    } else if (failWritesUntil == 0 && lastReading < kReadings - 10 && faultRng() % 300 == 0) {
      files.failWrites = true;
      failWritesUntil = lastReading + 2 + static_cast<int64_t>(faultRng() % 7);
      ++writeFailureSpells;
    }
  }

  // Checks what each file gained since the last look against the answers, in
  // order; answers whose rows are still pending stay for the next look.
  void CheckFiles() {
    for (int unit = 1; unit <= kLightController; ++unit) {
      if (unit > 120 && unit != kLightController) continue;
      const std::string text = files.Take(kDataFolder / (unit == kLightController ? "MonitorQB.txt" : "Monitor" + std::to_string(unit) + ".txt"));
      const testing::ParsedRows parsed = testing::ParseRowGroups(text);
      if (!parsed.error.empty()) Problem(unit, parsed.error);
      for (const testing::RowGroup& group : parsed.groups) CheckGroup(unit, group);
    }
  }

  void CheckGroup(int unit, const testing::RowGroup& group) {
    int64_t& next = nextReading[unit];
    if (next == 0) next = 1;
    if (group.reading != next) {
      Problem(unit, "reading " + std::to_string(group.reading) + " where " + std::to_string(next) + " was due");
      next = group.reading;
    }
    ++next;
    std::deque<Answer>& queue = answers[unit];
    while (!queue.empty() && queue.front().reading < group.reading) {
      Problem(unit, "answer of reading " + std::to_string(queue.front().reading) + " has no rows");
      queue.pop_front();
    }
    const Answer* answer = nullptr;
    if (!queue.empty() && queue.front().reading == group.reading) answer = &queue.front();
    if (queue.size() > 1 && queue[1].reading == group.reading) Problem(unit, "read twice in one reading");
    CheckRows(unit, group, Expect(unit, answer));
    if (answer != nullptr) queue.pop_front();
  }

  void CheckRows(int unit, const testing::RowGroup& group, const Expectation& e) {
    if (e.status == 1) ++goodGroups;
    const std::string where = "reading " + std::to_string(group.reading) + ": ";
    if (group.rows.size() != e.rows.size()) {
      Problem(unit, where + std::to_string(group.rows.size()) + " rows");
      return;
    }
    for (size_t i = 0; i < e.rows.size(); ++i) {
      const testing::Row& row = group.rows[i];
      std::vector<int64_t> values(32, 0);
      std::copy(e.rows[i].second.begin(), e.rows[i].second.end(), values.begin());
      bool same = testing::Number(row[testing::kStatus]) == e.status && testing::Number(row[testing::kUnit]) == unit &&
                  row[testing::kCode] == e.rows[i].first && testing::Number(row[testing::kLight]) == e.light &&
                  std::string(row[testing::kDate]) + "\t" + std::string(row[testing::kTime]) ==
                      stamps.at(static_cast<size_t>(group.reading - 1));
      for (size_t v = 0; v < values.size(); ++v) same = same && testing::Number(row[testing::kFirstValueColumn + v]) == values[v];
      if (!same) Problem(unit, where + "row " + std::to_string(i) + " differs from what was sent (status " + std::to_string(e.status) + ")");
    }
  }

  void Problem(int unit, const std::string& what) {
    if (++problems <= 20) ADD_FAILURE() << "Monitor " << unit << ": " << what;
  }

  testing::FakeClock clock;
  sim::InterfaceUnit bus{kSeed};
  sim::SimPort port{bus};
  testing::MemoryFileSystem files;
  testing::FakeShell shell;
  std::unique_ptr<MainWindow> window;

  std::mt19937_64 faultRng{kSeed};
  std::map<int, std::deque<Answer>> answers;
  std::map<int, int64_t> nextReading;
  std::vector<std::string> stamps;
  int64_t lastReading = 0;
  int64_t failWritesUntil = 0;
  int64_t replugAt = 0;
  int64_t linkDrops = 0;
  int64_t writeFailureSpells = 0;
  int64_t problems = 0;
  int64_t goodGroups = 0;
};

TEST_F(Soak, AWeekOfReadingsLosesAndDoublesNoRow) {
  bool collecting = false;
  while (window->schedule.ReadingIndex < kReadings || window->schedule.CollectingData) {
    Tick();
    if (collecting && !window->schedule.CollectingData) CheckFiles();
    collecting = window->schedule.CollectingData;
  }
  window->Event_Close();
  CheckFiles();

  for (int unit = 1; unit <= kLightController; ++unit) {
    if (unit > 120 && unit != kLightController) continue;
    EXPECT_EQ(nextReading[unit], kReadings + 1) << "Monitor " << unit << " misses readings at the end";
    EXPECT_TRUE(answers[unit].empty()) << "Monitor " << unit << " has answers without rows";
  }
  EXPECT_EQ(problems, 0);
  // The run met every kind of trouble it is meant to survive.
  EXPECT_GT(linkDrops, 10);
  EXPECT_GT(writeFailureSpells, 10);
  EXPECT_GT(goodGroups, kReadings * 121 / 2) << "too few readings reached the bus";
}

}  // namespace
}  // namespace krv
