/*
 * Builds and runs the plot window: a canvas that repaints from the picture it is given, an offset
 * label and three value labels that clicks step up or down. The constructor makes the controls
 * from the design records, finds them by name, hooks resize and close, and colours the labels.
 * Restart puts the same records back onto the existing controls and clears the closed flag.
 */
#include "app/screens/plot_window.h"

#include <string>

#include "protocol/time/text_number.h"
#include "protocol/link/dump_sample.h"
#include "ui/event_hooks.h"

namespace krv {

namespace {

// The amount one click adds to or takes from a label's number.
constexpr int64_t kLabelStep = 100;
// The canvas keeps these distances to the window's edges when it is resized.
constexpr int kCanvasLeft = 20;
constexpr int kCanvasTop = 59;
constexpr int kCanvasRight = 20;
constexpr int kCanvasBottom = 20;

// Resizable, with a close button and no minimize button.
const ui::WindowRecord kPlotWindowRecord = {.title = "KRVSystem3 Plot",
                                            .width = 1048,
                                            .height = 628,
                                            .resizable = true,
                                            .closeButton = true,
                                            .minimizeButton = false};

ui::DesignRecord ValueLabel(const char* name, int left) {
  return {.kind = ui::Kind::Label, .name = name, .left = left, .top = 20, .width = 50, .height = 20, .text = "500",
          .align = ui::Align::Center};
}

// Also the design values that Restart reapplies.
const std::vector<ui::DesignRecord> kPlotRecords = {
    {.kind = ui::Kind::Canvas, .name = "PlotCanvas", .left = kCanvasLeft, .top = kCanvasTop, .width = 1008, .height = 549},
    {.kind = ui::Kind::Label, .name = "OffsetLabel", .left = 324, .top = 20, .width = 100, .height = 20,
     .text = "500 Offset", .align = ui::Align::Center},
    ValueLabel("PlotDataLabel1", 430),
    ValueLabel("PlotDataLabel2", 480),
    ValueLabel("PlotDataLabel3", 530),
};

// The three value labels share one handler, which acts on the label passed in.
const std::vector<ui::EventHook<PlotWindow>> kPlotHooks = {
    ui::OnPaint("PlotCanvas", &PlotWindow::PlotCanvas_Paint),
    ui::OnMouseDown("OffsetLabel", &PlotWindow::OffsetLabel_MouseDown),
    ui::OnMouseDown("PlotDataLabel1", &PlotWindow::PlotDataLabel_MouseDown),
    ui::OnMouseDown("PlotDataLabel2", &PlotWindow::PlotDataLabel_MouseDown),
    ui::OnMouseDown("PlotDataLabel3", &PlotWindow::PlotDataLabel_MouseDown),
};

// The label's number, 100 less for a click in its upper half, 100 more below.
int64_t SteppedNumber(const ui::Label& label, int y) {
  const int64_t n = LeadingNumber(label.Text());
  // On a 20-pixel label, "500" pressed at y = 5 gives 400 and at y = 15 gives 600.
  return y < label.Height() / 2 ? n - kLabelStep : n + kLabelStep;
}

}  // namespace

PlotWindow::PlotWindow(const ui::Picture& plotPicture) : window_(kPlotWindowRecord), picture_(plotPicture) {
  ui::CreateControls<PlotWindow>(window_, *this, kPlotRecords, kPlotHooks);
  // The accessors dereference these pointers, which are looked up by name once CreateControls has
  // made the controls.
  canvas_ = &window_.Get<ui::Canvas>("PlotCanvas");
  offsetLabel_ = &window_.Get<ui::Label>("OffsetLabel");
  for (size_t i = 0; i < dataLabels_.size(); ++i) {
    dataLabels_[i] = &window_.Get<ui::Label>("PlotDataLabel" + std::to_string(i + 1));
  }
  // The callbacks capture this; copying is deleted, so no copy shares them.
  window_.Resized = [this](int width, int height) { Event_Resized(width, height); };
  window_.Closed = [this] { Event_Closed(); };
  Event_Open();
}

int64_t PlotWindow::Offset() { return LeadingNumber(OffsetLabel().Text()); }

void PlotWindow::Restart() {
  for (const ui::DesignRecord& record : kPlotRecords) ui::ApplyRecord(window_.Find(record.name), record);
  closed_ = false;
  Event_Open();
}

// Canvas pixel (x, y) is always picture pixel (x, y).
void PlotWindow::PlotCanvas_Paint(ui::Canvas&, ui::Graphics& graphics, const std::vector<ui::Rect>& areas) {
  // No areas means the whole picture is drawn at the origin.
  if (areas.empty()) {
    graphics.DrawPicture(picture_, 0, 0, {0, 0, picture_.Width(), picture_.Height()});
    return;
  }
  // Each area is copied from the same area of the picture.
  for (const ui::Rect& area : areas) graphics.DrawPicture(picture_, area.left, area.top, area);
}

bool PlotWindow::OffsetLabel_MouseDown(ui::Label& label, int, int y) {
  // Two spaces precede "Offset" in the new text; Offset() reads only the leading number.
  label.SetText(std::to_string(SteppedNumber(label, y)) + "  Offset");
  return false;
}

bool PlotWindow::PlotDataLabel_MouseDown(ui::Label& label, int, int y) {
  label.SetText(std::to_string(SteppedNumber(label, y)));
  return false;
}

// The value labels take the colours of their traces.
void PlotWindow::Event_Open() {
  // Label 1 takes trace colour 2, and label 3 takes trace colour 4.
  for (int label = 1; label <= 3; ++label) PlotDataLabel(label).SetTextColor(link::kTraceColour[label + 1]);
}

void PlotWindow::Event_Resized(int width, int height) {
  // At the design size of 1048 by 628, the canvas comes to 1008 by 549, which is its design size.
  PlotCanvas().SetWidth(width - kCanvasLeft - kCanvasRight);
  PlotCanvas().SetHeight(height - kCanvasTop - kCanvasBottom);
}

void PlotWindow::Event_Closed() { closed_ = true; }

}  // namespace krv
