/*
 * Checks that WindowWidget::Sync turns model changes into repaints of only the changed places, and
 * that a native list follows its page and its rows. The fixture builds the window from kRecords,
 * shows it, hooks a PaintRecorder to the widget, lets the first full paint happen and then clears
 * the recorded region. Each check then changes the model, calls Sync, runs the events and compares
 * the recorded region with the controls' bounds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "qt/qt_desktop.h"
#include "qt/qt_graphics.h"
#include "ui/window.h"

namespace krv::qt {
namespace {

// A label and a box on the window, a panel whose second page holds a label and
// a list. The page's label lies outside the panel, so that only its own repaint
// covers it.
const std::vector<ui::DesignRecord> kRecords = {
    {.kind = ui::Kind::PagePanel, .name = "Panel", .left = 0, .top = 100, .width = 400, .height = 100,
     .pageCount = 2},
    {.kind = ui::Kind::Label, .name = "Still", .left = 10, .top = 10, .width = 100, .height = 20, .text = "Still"},
    {.kind = ui::Kind::RoundRectangle, .name = "Box", .left = 200, .top = 10, .width = 20, .height = 20,
     .fillColor = 0x00FF00},
    {.kind = ui::Kind::Label, .name = "Later", .left = 10, .top = 60, .width = 100, .height = 20, .page = 2,
     .text = "Later"},
    {.kind = ui::Kind::ListBox, .name = "Ports", .left = 200, .top = 120, .width = 150, .height = 60, .page = 2,
     .rows = {"one", "two"}},
};

// Keeps the regions of the paint events the widget gets.
class PaintRecorder final : public QObject {
 public:
  // Returning false lets the widget still handle the paint; the filter only adds each region to
  // painted, which keeps growing until a test clears it.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// Several passes, so that events posted while earlier ones were being handled are delivered too
// before the region is read.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class SyncedWindow : public ::testing::Test {
 protected:
  SyncedWindow() : window({.title = "Sync", .width = 400, .height = 200}) {
    for (const ui::DesignRecord& record : kRecords) window.Create(record);
    desktop.Show(window);
    widget = desktop.WidgetOf(window);
    widget->installEventFilter(&recorder);
    Settle();
    // Cleared after settling, so the first full paint of the window is not counted as a repaint.
    recorder.painted = QRegion();
  }

  QRect Place(const char* name) { return ToQRect(window.Find(name).Bounds()); }
  // The native list carries the control's name as its object name.
  QTreeWidget& List() { return *widget->findChild<QTreeWidget*>("Ports"); }

  ui::Window window;
  QtDesktop desktop;
  WindowWidget* widget = nullptr;
  PaintRecorder recorder;
};

// Names under repainted must lie wholly inside the painted region; names under untouched must not
// overlap it at all.
struct Repaint {
  const char* what;
  std::function<void(ui::Window&)> change;
  std::vector<const char*> repainted;
  std::vector<const char*> untouched;
};

TEST_F(SyncedWindow, RepaintsWhatTheModelChangedAndLeavesTheRestAlone) {
  const std::vector<Repaint> cases = {
      {"nothing changed", [](ui::Window&) {}, {}, {"Still", "Box", "Later"}},
      {"a value set to what it was", [](ui::Window& w) { w.Get<ui::Label>("Still").SetText("Still"); }, {},
       {"Still", "Box"}},
      {"the box's colour", [](ui::Window& w) { w.Get<ui::RoundRectangle>("Box").SetFillColor(0xFF0000); }, {"Box"},
       {"Still"}},
      // The label on the page did not change itself; its page did.
      {"the panel's second page", [](ui::Window& w) { w.Get<ui::PagePanel>("Panel").SetValue(1); }, {"Later"},
       {"Still", "Box"}},
  };
  // The cases run in turn on one window, so each starts from the changes the ones before it made.
  for (const Repaint& repaint : cases) {
    SCOPED_TRACE(repaint.what);
    recorder.painted = QRegion();
    repaint.change(window);
    widget->Sync();
    Settle();
    for (const char* name : repaint.repainted) EXPECT_TRUE(recorder.painted.contains(Place(name))) << name;
    for (const char* name : repaint.untouched) EXPECT_FALSE(recorder.painted.intersects(Place(name))) << name;
  }
}

TEST_F(SyncedWindow, ANativeListFollowsItsPageAndItsRows) {
  EXPECT_TRUE(List().isHidden());
  window.Get<ui::PagePanel>("Panel").SetValue(1);
  widget->Sync();
  EXPECT_FALSE(List().isHidden());
  window.Get<ui::ListBox>("Ports").AddRow("three");
  widget->Sync();
  EXPECT_EQ(List().topLevelItemCount(), 3);
  window.Get<ui::PagePanel>("Panel").SetVisible(false);
  widget->Sync();
  EXPECT_TRUE(List().isHidden());
}

}  // namespace
}  // namespace krv::qt
