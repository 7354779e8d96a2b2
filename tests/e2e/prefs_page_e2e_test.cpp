#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/line_pump.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "qt/program.h"
#include "support/temp_folder.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::ReadAll;

constexpr int64_t kTypedMonitor = 3;

// Runs the event loop (the window's timer, the serial port) until the
// condition holds; false when it did not within the time.
bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done()) {
    if (elapsed.elapsed() > std::chrono::milliseconds(limit).count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A click with the left button at (x, y) of the control, through the widget.
void Click(qt::WindowWidget& widget, const ui::Control& control, int x, int y) {
  const QPointF at(control.Left() + x, control.Top() + y);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

// Lists the link among the serial ports while it lives.
struct ExtraPorts {
  explicit ExtraPorts(const std::filesystem::path& link) { setenv("KRV_EXTRA_PORTS", link.c_str(), 1); }
  ~ExtraPorts() { unsetenv("KRV_EXTRA_PORTS"); }
};

// The rows of a data file, split into their tab-separated columns.
std::vector<std::vector<std::string>> Rows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(ReadAll(file));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> columns;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
    rows.push_back(columns);
  }
  return rows;
}

// The program started from its own folder with no settings file, the
// simulated interface unit on a pseudo-terminal: the user chooses the port,
// widens the range, shortens the interval and turns on a data kind, all by
// clicks on the preferences page of the window's widget.
TEST(PrefsPageEndToEnd, ClicksOnThePageReachTheMonitorsTheFilesAndTheSettingsFile) {
  testing::TempFolder programFolder;
  testing::TempFolder linkFolder;
  const std::filesystem::path linkPath = linkFolder.path() / "SLAB_USBtoUART";
  sim::InterfaceUnit bus(17);
  bus.AddUnits(1, 2, {.kind = sim::UnitKind::Plain, .newFormat = true});
  bus.AddUnit(kTypedMonitor, {.kind = sim::UnitKind::Typed});
  bus.SetPacing({.fast = false});
  sim::PtyLink pty(bus, linkPath);
  ASSERT_TRUE(pty.Open());
  const testing::LinePump pump(pty);
  const ExtraPorts listed(linkPath);

  qt::Program program(platform::AppFolder{programFolder.path()});
  ASSERT_TRUE(program.Start());
  MainWindow& w = program.Window();
  qt::WindowWidget& widget = *program.Desktop().WidgetOf(w.Ui());
  auto label = [&](const char* name, int index = ui::kNoIndex) -> ui::Label& { return w.Get<ui::Label>(name, index); };
  ASSERT_TRUE(RunUntil([&] { return label("PortList", 0).Text() == "ZentravikHOBX"; }, std::chrono::seconds(5)));
  EXPECT_FALSE(w.exchange.SerialPortOpen) << "no port is chosen without a settings file";

  Click(widget, label("PrefsLabel"), 20, 9);
  ASSERT_TRUE(RunUntil([&] { return label("PortList", 0).Seen(); }, std::chrono::seconds(2)));
  Click(widget, label("PortList", 0), 20, 10);
  ASSERT_TRUE(RunUntil([&] { return w.exchange.SerialPortOpen; }, std::chrono::seconds(5)));
  for (int click = 0; click < 2; ++click) Click(widget, label("MonRangeText"), 80, 4);
  for (int click = 0; click < 15; ++click) Click(widget, label("UpdIntText"), 50, 20);
  Click(widget, w.Get<ui::RoundRectangle>("ImportDwellBox"), 5, 5);
  EXPECT_EQ(label("MonRangeText").Text(), "1 to 3");
  EXPECT_EQ(label("UpdIntText").Text(), "10 seconds");
  EXPECT_EQ(label("UplinkDelayLabel").Text(), "Uplink delay: 1.0 sec");
  // The new interval's multiple has begun, so a reading starts at once; the
  // picture of the page is kept in the build folder for a look by eye.
  ASSERT_TRUE(RunUntil([&] { return w.schedule.CollectingData; }, std::chrono::seconds(5)));
  EXPECT_TRUE(widget.grab().toImage().save(KRV_BUILD_DIR "/prefs_page.png"));
  const auto settingsFile = programFolder.path() / "KRVSystem3 Settings.txt";
  EXPECT_FALSE(std::filesystem::exists(settingsFile)) << "kept only at the end of a reading";

  ASSERT_TRUE(RunUntil([&] { return w.schedule.ReadingIndex >= 4 && !w.schedule.CollectingData; }, std::chrono::seconds(60)));

  // The typed monitor was asked for dwell, and sent just that.
  EXPECT_EQ(bus.BlockMask(kTypedMonitor), 0x0040);
  std::set<unsigned> blocksSent;
  for (const sim::Report& report : bus.TakeReports()) {
    if (report.address == kTypedMonitor) {
      for (const auto& [type, values] : report.blocks) blocksSent.insert(type);
    }
  }
  EXPECT_EQ(blocksSent, std::set<unsigned>{6});

  // Each reading wrote rows for every monitor of the range: counts of the plain
  // ones, both dwell halves of the typed one. The first began at once on the
  // new interval (and may have run into its next multiple, making the second
  // late); then the readings come one in each wall-clock multiple of 10 s,
  // each within its multiple however busy the machine kept the timer.
  const auto data = programFolder.path() / "KRVSystem3Data";
  std::vector<std::string> times;
  for (int64_t m = 1; m <= kTypedMonitor; ++m) {
    SCOPED_TRACE("monitor " + std::to_string(m));
    std::vector<std::string> expected;
    for (const char* index : {"1", "2", "3", "4"}) {
      for (const char* code : m == kTypedMonitor ? std::vector{"D12", "D34"} : std::vector{"Ct"}) {
        expected.push_back(std::string(index) + " " + code);
      }
    }
    std::vector<std::string> found;
    for (const auto& row : Rows(data / ("Monitor" + std::to_string(m) + ".txt"))) {
      ASSERT_EQ(row.size(), 42u);
      found.push_back(row[0] + " " + row[7]);
      if (m == 1) times.push_back(row[2]);
    }
    EXPECT_EQ(found, expected);
  }
  ASSERT_EQ(times.size(), 4u);
  auto seconds = [](const std::string& time) {
    return std::stoi(time.substr(3, 2)) * 60 + std::stoi(time.substr(6, 2));
  };
  EXPECT_EQ((seconds(times[3]) / 10 - seconds(times[2]) / 10 + 360) % 360, 1) << times[2] << " then " << times[3];

  const std::string settings = ReadAll(settingsFile);
  for (const char* line :
       {"Update Interval: 10\r\n", "Monitor Min: 1\r\n", "Monitor Max: 3\r\n", "Comm Port: ZentravikHOBX\r\n",
        "Import Checkboxes: 001000\r\n", "Export Checkboxes: 000000\r\n"}) {
    EXPECT_NE(settings.find(line), std::string::npos) << line << " in\n" << settings;
  }
}

}  // namespace
}  // namespace krv
