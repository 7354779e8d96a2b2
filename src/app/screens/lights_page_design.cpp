/*
 * Describes the lights page as one static group of design records, plus the MainWindow handlers
 * tied to them by control name. Small builders fill in the fields each kind of record shares, so
 * each entry gives only its name, place, size and text. Records wrapped in Template become element
 * 0 of an indexed control and start hidden, except the channel label template. The group is built
 * on the first call and handed out by reference.
 */
#include "app/main_window.h"
#include "app/screens/window_design.h"

namespace krv {

namespace {

// The page number written into every record this file builds.
constexpr int kLightsPage = 3;
// One font shared by every PageLabel record; the test-mode labels leave it out.
const ui::Font kArial12{.name = "Arial", .size = 12};

// A label of the lights page: Arial 12, black, 20 pixels high unless given.
ui::DesignRecord PageLabel(std::string name, int left, int top, int width, std::string text,
                           ui::Align align = ui::Align::Left, int height = 20) {
  // Fields not named here keep their defaults, so index and visibility come only from Template
  // when a label needs them.
  return {.kind = ui::Kind::Label, .name = std::move(name), .left = left, .top = top, .width = width,
          .height = height, .page = kLightsPage, .text = std::move(text), .align = align, .font = kArial12};
}

// A template of a row control: element 0 of its array, hidden.
ui::DesignRecord Template(ui::DesignRecord record, bool visible = false) {
  // Only the index and visibility change and the rest of the record passes through. ChannelLabelT
  // is the one template passed visible = true, so it starts shown.
  record.index = 0;
  record.visible = visible;
  return record;
}

// A 10 by 10 box with corners rounded by 4 and no index set. RapidSelectBox and RampSelectBox are
// therefore single controls, while CheckBoxT goes through Template.
ui::DesignRecord Square(std::string name, int left, int top) {
  return {.kind = ui::Kind::RoundRectangle, .name = std::move(name), .left = left, .top = top, .width = 10,
          .height = 10, .page = kLightsPage, .cornerWidth = 4, .cornerHeight = 4};
}

// Sets index 0 and hides the canvas itself rather than through Template. Only the height varies: 8
// for the group box, 10 for the check box.
ui::DesignRecord Canvas(std::string name, int left, int top, int height) {
  return {.kind = ui::Kind::Canvas, .name = std::move(name), .index = 0, .left = left, .top = top, .width = 10,
          .height = height, .page = kLightsPage, .visible = false};
}

// The two test-mode labels use the small system font of the other pages.
ui::DesignRecord TestModeLabel(std::string name, int left, int width, std::string text, ui::Align align) {
  // Both sit at top 316 and start hidden, with no font field, so they take the record's default
  // font.
  return {.kind = ui::Kind::Label, .name = std::move(name), .left = left, .top = 316, .width = width, .height = 20,
          .page = kLightsPage, .visible = false, .text = std::move(text), .align = align};
}

}  // namespace

const DesignGroup& LightsPageDesign() {
  // The same object is returned after the first call. Among the hooks, TimeT and IntensityLabelT
  // answer both press and release, and ChannelCheckBoxT is painted by its handler as well as
  // clicked.
  static const DesignGroup group{
      .records =
          {
              PageLabel("SigmaText", 50, 373, 140, "Random Sigma: 100%"),
              {.kind = ui::Kind::Line, .name = "LineHMS", .page = kLightsPage, .color = 0x808080, .thickness = 1,
               .x1 = 52, .y1 = 137, .x2 = 672, .y2 = 137},
              PageLabel("HMSLabel", 53, 117, 85, "D HH:MM:SS"),
              PageLabel("OnTimeLabel", 142, 117, 60, "On Time"),
              PageLabel("DurationLabel", 227, 117, 60, "Duration", ui::Align::Center),
              PageLabel("PeriodLabel", 301, 117, 90, "Repeat Period", ui::Align::Center),
              PageLabel("LightChanLabel", 423, 117, 90, "Light Channel", ui::Align::Center),
              Template(PageLabel("PulseLabelT", 58, 150, 55, "Pulse 1:")),
              Template(PageLabel("RanPerT", 376, 150, 20, "Rn")),
              Template(PageLabel("TimeT", 120, 150, 17, "00", ui::Align::Center)),
              Template(PageLabel("ColonT", 151, 352, 5, ":", ui::Align::Center)),
              Template(Square("CheckBoxT", 404, 155)),
              Template(PageLabel("ChannelLabelT", 410, 138, 20, "1", ui::Align::Center, 18), true),
              TestModeLabel("TempCon", 123, 70, "Temp Off", ui::Align::Right),
              TestModeLabel("TempSet", 206, 40, "245", ui::Align::Left),
              PageLabel("RampHeadingLabel", 598, 117, 70, "Ramp Time", ui::Align::Right),
              PageLabel("IntensityHeadingLabel", 534, 117, 63, "Intensity", ui::Align::Center),
              PageLabel("RapidPulseLabel", 579, 372, 90, "Rapid Pulse"),
              Square("RapidSelectBox", 565, 377),
              PageLabel("RampSelectLabel", 579, 352, 90, "Intensity Ramp"),
              Square("RampSelectBox", 565, 357),
              Template(PageLabel("IntensityLabelT", 543, 150, 40, "10000", ui::Align::Right)),
              PageLabel("PXDOptionsLabel", 579, 332, 90, "PXD Options"),
              Canvas("ChannelGroupBoxT", 415, 166, 8),
              Canvas("ChannelCheckBoxT", 415, 155, 10),
          },
      .hooks =
          {
              ui::OnMouseDown("SigmaText", &MainWindow::SigmaText_MouseDown),
              ui::OnMouseDown("RanPerT", &MainWindow::RanPerT_MouseDown),
              ui::OnMouseDown("TimeT", &MainWindow::TimeT_MouseDown),
              ui::OnMouseUp("TimeT", &MainWindow::TimeT_MouseUp),
              ui::OnMouseDown("TempCon", &MainWindow::TempCon_MouseDown),
              ui::OnMouseDown("TempSet", &MainWindow::TempSet_MouseDown),
              ui::OnMouseDown("RapidSelectBox", &MainWindow::RapidSelectBox_MouseDown),
              ui::OnMouseDown("RampSelectBox", &MainWindow::RampSelectBox_MouseDown),
              ui::OnMouseDown("IntensityLabelT", &MainWindow::IntensityLabelT_MouseDown),
              ui::OnMouseUp("IntensityLabelT", &MainWindow::IntensityLabelT_MouseUp),
              ui::OnPaint("ChannelCheckBoxT", &MainWindow::ChannelCheckBoxT_Paint),
              ui::OnMouseDown("ChannelCheckBoxT", &MainWindow::ChannelCheckBoxT_MouseDown),
          },
  };
  return group;
}

}  // namespace krv
