#include <gtest/gtest.h>

#include <string>

#include "app/screens/status_colors.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using screens::kBlack;
using screens::kGrey;
using screens::kRed;
using screens::kWhite;

constexpr int kWindow = ui::kOnWindow;
constexpr int kDataPage = 0;

struct LabelCase {
  const char* name;
  int index;
  ui::Rect bounds;
  const char* text;
  ui::Color color;
  ui::Align align;
  bool visible;
  int page;
};

// Labels as the window creates them, before anything runs.
TEST(DesignRecords, LabelsStandWhereTheirRecordsPutThem) {
  using enum ui::Align;
  const LabelCase cases[] = {
      {"ErrorBanner", ui::kNoIndex, {183, 4, 160, 20}, "Port Unavailable", kRed, Center, false, kWindow},
      {"Time2GoLabel", ui::kNoIndex, {309, 20, 100, 20}, "Next:", kBlack, Right, true, kWindow},
      {"Time2GoUnit", ui::kNoIndex, {433, 20, 60, 20}, "minutes", kBlack, Left, true, kWindow},
      {"Time2GoTestText", ui::kNoIndex, {504, 20, 50, 20}, "TTGtest", kBlack, Center, false, kWindow},
      {"TotalsLabel", ui::kNoIndex, {572, 20, 130, 20}, "Totals: ", kBlack, Left, false, kWindow},
      {"IndexLabel", ui::kNoIndex, {334, 85, 50, 20}, "Index:", kBlack, Right, true, kWindow},
      {"DateofReading", ui::kNoIndex, {390, 45, 90, 20}, "0", kBlack, Left, true, kWindow},
      {"LightNumberT", 0, {508, 64, 11, 20}, "1", kBlack, Center, false, kWindow},
      {"DelTicksText", ui::kNoIndex, {269, 411, 140, 20}, "Del Ticks", kBlack, Left, false, kWindow},
      {"QuitAgainText", ui::kNoIndex, {606, 410, 38, 20}, "Quit", kBlack, Right, false, kWindow},
      {"QuitText", ui::kNoIndex, {657, 410, 38, 20}, "Quit", kBlack, Left, true, kWindow},
      {"SelectLabel", ui::kNoIndex, {110, 20, 100, 20}, "Display Select", kBlack, Center, true, kWindow},
      {"MonitorStatusLabel", ui::kNoIndex, {121, 46, 80, 18}, "Status All", kBlack, Center, true, kWindow},
      {"MonitorDataLabel", ui::kNoIndex, {121, 66, 80, 20}, "Monitor 1", kBlack, Center, true, kWindow},
      {"HelpLabel", ui::kNoIndex, {217, 86, 80, 18}, "Help", kBlack, Center, true, kWindow},
      {"StatusLabelT", 0, {51, 117, 36, 20}, "Status", kBlack, Left, false, kDataPage},
      {"StatusText", ui::kNoIndex, {96, 117, 40, 20}, "1", kBlack, Left, false, kDataPage},
      {"ChTextT", 0, {28, 152, 35, 20}, "00000", kBlack, Center, false, kDataPage},
      {"MonitorLightLabel", ui::kNoIndex, {155, 117, 80, 20}, "Light Sensor", kBlack, Left, false, kDataPage},
      {"ShowDataTypeLabel", 3, {457, 117, 55, 20}, "Latency", kBlack, Left, false, kDataPage},
      {"ShowDataTypeLabel", 4, {517, 117, 55, 20}, "Rest", kBlack, Left, false, kDataPage},
      {"ChanMinMax", ui::kNoIndex, {622, 117, 70, 20}, "Min/Max", kBlack, Left, false, kDataPage},
  };
  testing::WindowFixture f;
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
    const ui::Label& label = f.window->Get<ui::Label>(c.name, c.index);
    EXPECT_EQ(label.Bounds(), c.bounds);
    EXPECT_EQ(label.Text(), c.text);
    EXPECT_EQ(label.TextColor(), c.color);
    EXPECT_EQ(label.Alignment(), c.align);
    EXPECT_EQ(label.Visible(), c.visible);
    EXPECT_EQ(label.Page(), c.page);
    EXPECT_EQ(label.Font(), (ui::Font{.name = "SmallSystem", .size = 0}));
  }
  EXPECT_TRUE(f.window->Get<ui::Label>("StatusColon").Font().bold);
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  int page;
};

TEST(DesignRecords, FrameAndGridLinesAreGreyAndVisible) {
  const LineCase cases[] = {
      {"LineTop", 16, 40, 703, 40, kWindow},         {"LineMid", 16, 108, 703, 108, kWindow},
      {"LineBottom", 16, 408, 703, 408, kWindow},    {"LineFarLeft", 16, 40, 16, 408, kWindow},
      {"LineFarRt", 703, 40, 703, 408, kWindow},     {"LineSelRt", 306, 40, 306, 108, kWindow},
      {"LineDateRt", 490, 40, 490, 108, kWindow},    {"LineDataLeft", 69, 149, 69, 394, kDataPage},
      {"LineDataRight", 659, 149, 659, 394, kDataPage}, {"LineData1", 216, 149, 216, 394, kDataPage},
      {"LineData2", 363, 149, 363, 394, kDataPage},  {"LineData3", 510, 149, 510, 394, kDataPage},
  };
  testing::WindowFixture f;
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ui::Line& line = f.window->Get<ui::Line>(c.name);
    EXPECT_EQ(line.X1(), c.x1);
    EXPECT_EQ(line.Y1(), c.y1);
    EXPECT_EQ(line.X2(), c.x2);
    EXPECT_EQ(line.Y2(), c.y2);
    EXPECT_EQ(line.LineWidth(), 1);
    EXPECT_EQ(line.LineColor(), kGrey);
    EXPECT_TRUE(line.Visible());
    EXPECT_EQ(line.Page(), c.page);
  }
}

TEST(DesignRecords, BoxesArrowsMenusTimerAndPort) {
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  for (const auto& [name, index, bounds] : {std::tuple{"LightBoxT", 0, ui::Rect{508, 84, 10, 10}},
                                            std::tuple{"StatusBoxT", 0, ui::Rect{37, 122, 10, 10}},
                                            std::tuple{"MonitorLightBox", ui::kNoIndex, ui::Rect{142, 122, 10, 10}}}) {
    SCOPED_TRACE(name);
    const ui::RoundRectangle& box = w.Get<ui::RoundRectangle>(name, index);
    EXPECT_EQ(box.Bounds(), bounds);
    EXPECT_EQ(box.FillColor(), kWhite);
    EXPECT_EQ(box.BorderColor(), kBlack);
    EXPECT_EQ(box.BorderWidth(), 1);
    EXPECT_EQ(box.CornerWidth(), 4);
    EXPECT_EQ(box.CornerHeight(), 4);
    EXPECT_FALSE(box.Visible());
  }
  EXPECT_EQ(w.Get<ui::PopupArrow>("PopupArrowLR", 0).Bounds(), (ui::Rect{37, 393, 10, 10}));
  EXPECT_EQ(w.Get<ui::PopupArrow>("PopupArrowLR", 1).Bounds(), (ui::Rect{48, 393, 10, 10}));
  EXPECT_NE(w.Get<ui::PopupArrow>("PopupArrowLR", 0).Direction(), w.Get<ui::PopupArrow>("PopupArrowLR", 1).Direction());

  const ui::PopupMenu& data = w.Get<ui::PopupMenu>("DataSelectMenu");
  EXPECT_EQ(data.Rows(), (std::vector<std::string>{"Counts", "Levels", "Totals", "Dump"}));
  EXPECT_EQ(data.Text(), "Counts");
  EXPECT_FALSE(data.Visible());
  EXPECT_EQ(data.Bounds(), (ui::Rect{602, 49, 100, 20}));
  EXPECT_EQ(w.Get<ui::PopupMenu>("ChannelSelectMenu").Bounds(), (ui::Rect{650, 75, 50, 20}));

  const ui::Timer& timer = w.Get<ui::Timer>("MainTimer");
  EXPECT_EQ(timer.Period(), 50);
  EXPECT_EQ(timer.Mode(), ui::TimerMode::Off);
  const ui::SerialLine& line = w.Get<ui::SerialPortControl>("KRVSerial").Settings();
  EXPECT_EQ(line.line, (platform::LineSettings{1200, 8, platform::Parity::None, 1}));
  EXPECT_FALSE(line.xon || line.cts || line.dtr);
}

}  // namespace
}  // namespace krv
