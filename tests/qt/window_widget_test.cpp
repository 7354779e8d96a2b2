/*
 * Tests the Qt host of a ui::Window: controls painted at their design places, mouse events handed
 * to handlers in control coordinates, popup menus, timers, fonts, and the program's main window.
 * HostedWindow builds the window from kRecords with kHooks bound to an Owner whose handlers record
 * each call, then shows it through a QtDesktop. Tests that change the model call Sync before they
 * look at the Qt objects.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "qt/mouse_events.h"
#include "qt/qt_desktop.h"
#include "qt/qt_graphics.h"
#include "support/window_fixture.h"
#include "ui/event_hooks.h"
#include "ui/picture.h"

namespace krv::qt {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Runs the event loop until done() holds; false if it never did within a limit
// far beyond any machine's delay.
bool RunEventsUntil(const std::function<bool()>& done) {
  // Each pass waits up to 50 ms for events when none are pending, so the loop waits for timers
  // without spinning, and the clock caps the whole wait at 30 s.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 30'000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // Asked once more after the loop, so a condition met on the last pass still counts.
  return done();
}

struct Owner {
  bool Hello_MouseDown(ui::Label&, int x, int y) {
    calls.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return true;
  }
  void Hello_MouseUp(ui::Label&, int x, int y) { calls.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
  void Choice_Change(ui::PopupMenu& menu) { calls.push_back("change " + menu.Text()); }
  void Ticker_Action() { ticks.push_back(steady_clock::now()); }
  // Drawing is in the canvas's own coordinates: the picture at 0,0 lands at window point 100,120
  // and the line at y 5 lands at window y 125.
  void Plot_Paint(ui::Canvas&, ui::Graphics& g, const std::vector<ui::Rect>&) {
    g.DrawPicture(picture, 0, 0, {0, 0, picture.Width(), picture.Height()});
    g.SetForeColor(0x0000FF);
    g.DrawLine(0, 5, 39, 5);
  }

  std::vector<std::string> calls;
  std::vector<steady_clock::time_point> ticks;
  ui::Picture picture{10, 10};
};

// Hello is a 120 by 20 red label at 100,50, Choice a popup at 300,50, Ticker a repeating 50 ms
// timer with no place, Box a 10 by 10 green shape at 20,120, Plot a 40 by 20 canvas at 100,120,
// and Rule a grey line along y 190.
const std::vector<ui::DesignRecord> kRecords = {
    {.kind = ui::Kind::Label, .name = "Hello", .left = 100, .top = 50, .width = 120, .height = 20,
     .text = "Hello there", .color = 0xFF0000, .font = {.name = "Arial", .size = 12, .bold = true}},
    {.kind = ui::Kind::PopupMenu, .name = "Choice", .left = 300, .top = 50, .width = 100, .height = 20,
     .rows = {"Counts", "Levels", "Totals"}, .listIndex = 0},
    {.kind = ui::Kind::Timer, .name = "Ticker", .mode = ui::TimerMode::Multiple, .period = 50},
    {.kind = ui::Kind::RoundRectangle, .name = "Box", .left = 20, .top = 120, .width = 10, .height = 10,
     .fillColor = 0x00FF00, .cornerWidth = 4, .cornerHeight = 4},
    {.kind = ui::Kind::Canvas, .name = "Plot", .left = 100, .top = 120, .width = 40, .height = 20},
    {.kind = ui::Kind::Line, .name = "Rule", .color = 0x808080, .x1 = 10, .y1 = 190, .x2 = 490, .y2 = 190},
};

const std::vector<ui::EventHook<Owner>> kHooks = {
    ui::OnMouseDown("Hello", &Owner::Hello_MouseDown),
    ui::OnMouseUp("Hello", &Owner::Hello_MouseUp),
    ui::OnChange("Choice", &Owner::Choice_Change),
    ui::OnAction("Ticker", &Owner::Ticker_Action),
    ui::OnPaint("Plot", &Owner::Plot_Paint),
};

class HostedWindow : public ::testing::Test {
 protected:
  HostedWindow() : window({.title = "Test", .width = 500, .height = 200}) {
    ui::CreateControls<Owner>(window, owner, kRecords, kHooks);
    desktop.Show(window);
    widget = desktop.WidgetOf(window);
  }

  ui::Window window;
  Owner owner;
  QtDesktop desktop;
  WindowWidget* widget = nullptr;
};

TEST_F(HostedWindow, AClickOnAPaintedLabelReachesItsHandlerInLabelCoordinates) {
  const QImage image = widget->grab().toImage();
  int redPixels = 0;
  // Scans the label's own rectangle, x 100 to 219 and y 50 to 69, counting exactly red pixels.
  for (int y = 50; y < 70; ++y) {
    for (int x = 100; x < 220; ++x) redPixels += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
  }
  EXPECT_GT(redPixels, 20);  // the label's text is painted where the label is

  // Window points minus the label's origin 100,50 give 10,3 for the press and 12,10 for the
  // release.
  SendMouse(*widget, QEvent::MouseButtonPress, {110, 53});
  SendMouse(*widget, QEvent::MouseButtonRelease, {112, 60});
  // No control lies at 20,20, so no call is added.
  SendMouse(*widget, QEvent::MouseButtonPress, {20, 20});  // nothing there
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"down 10,3", "up 12,10"}));
}

TEST_F(HostedWindow, ShapesAndCanvasesArePaintedAtTheirPlaces) {
  owner.picture.Graphics().SetForeColor(0xFF0000);
  owner.picture.Graphics().FillRect({0, 0, 10, 10});
  const QImage image = widget->grab().toImage();
  image.save(KRV_BUILD_DIR "/hosted_window.png");
  // The box's interior is green and its top edge at y 120 is the black border.
  EXPECT_EQ(image.pixelColor(25, 125), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(25, 120), QColor(Qt::black));  // the border
  EXPECT_EQ(image.pixelColor(102, 122), QColor(Qt::red));  // the picture at the canvas's origin
  // Window x 130 and y 125 are canvas point 30,5, on the line Plot_Paint draws across the canvas.
  EXPECT_EQ(image.pixelColor(130, 125), QColor(Qt::blue));  // the line in canvas coordinates
  EXPECT_EQ(image.pixelColor(300, 190), QColor(0x80, 0x80, 0x80));
}

TEST_F(HostedWindow, APopupMenuOpensAsAMenuAndReportsTheChoice) {
  SendMouse(*widget, QEvent::MouseButtonPress, {320, 55});
  auto* menu = widget->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 3);
  // The menu has one action per row; the third is Totals, so the index becomes 2 and Choice_Change
  // sees that text.
  menu->actions()[2]->trigger();
  EXPECT_EQ(window.Get<ui::PopupMenu>("Choice").ListIndex(), 2);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"change Totals"}));
}

TEST_F(HostedWindow, TheTimerFiresEvery50MillisecondsUntilTurnedOff) {
  ui::Timer& ticker = window.Get<ui::Timer>("Ticker");
  const QTimer* qtimer = widget->TimerOf(ticker);
  ASSERT_NE(qtimer, nullptr);
  EXPECT_TRUE(qtimer->isActive());
  EXPECT_EQ(qtimer->interval(), 50);
  EXPECT_EQ(qtimer->timerType(), Qt::PreciseTimer);

  // Started afresh, so that every tick can be measured from the start.
  ticker.SetMode(ui::TimerMode::Off);
  widget->Sync();
  owner.ticks.clear();
  // Taken before the timer is turned back on, so that tick n must come at least n periods after
  // it.
  const steady_clock::time_point started = steady_clock::now();
  ticker.SetMode(ui::TimerMode::Multiple);
  widget->Sync();
  ASSERT_TRUE(RunEventsUntil([&] { return owner.ticks.size() >= 6; }));
  // A precise timer keeps to its schedule: a tick a busy machine made late may
  // be followed by one less than a period later, but tick n never comes before
  // n periods have passed. The millisecond is the grain of Qt's timer clock.
  for (size_t n = 1; n <= owner.ticks.size(); ++n) {
    // For example, tick 3 must come no sooner than 149 ms after started.
    EXPECT_GE(owner.ticks[n - 1] - started, n * 50ms - 1ms) << "tick " << n;
  }

  ticker.SetMode(ui::TimerMode::Off);
  widget->Sync();
  // Checked through the pointer taken at the start of the test.
  EXPECT_FALSE(qtimer->isActive());
  const size_t ticks = owner.ticks.size();
  // A tick still due would be delivered before a marker due two periods later.
  QObject context;
  bool marked = false;
  // The context object lives until the wait returns, so the marker's lambda cannot outlive the
  // flag it sets.
  QTimer::singleShot(100, Qt::PreciseTimer, &context, [&] { marked = true; });
  ASSERT_TRUE(RunEventsUntil([&] { return marked; }));
  EXPECT_EQ(owner.ticks.size(), ticks);
}

TEST_F(HostedWindow, AnEventInOneWindowBringsTheOtherWindowsUpToDate) {
  ui::Window help({.title = "Help", .width = 200, .height = 100});
  desktop.Show(help);
  // The help window's title is changed from inside the main window's event; the check that follows
  // reads it without any Sync call of its own.
  window.Get<ui::Label>("Hello").MouseDown = [&](ui::Control&, int, int) {
    help.SetTitle("Help: Lights");
    return false;
  };
  SendMouse(*widget, QEvent::MouseButtonPress, {110, 53});
  EXPECT_EQ(desktop.WidgetOf(help)->windowTitle(), "Help: Lights");
}

TEST(Fonts, SmallSystemIsElevenPixelsAndArialASansFontOfItsSize) {
  // The default font comes out at 11 pixels, and Arial at size 12 at 12 pixels, so a font's size
  // is taken as its pixel size.
  EXPECT_EQ(QFontInfo(ToQFont({})).pixelSize(), 11);
  const QFont arial = ToQFont({.name = "Arial", .size = 12, .italic = true});
  EXPECT_EQ(QFontInfo(arial).pixelSize(), 12);
  EXPECT_TRUE(arial.italic());
}

TEST(MainWindowHost, ShowsTheFixed720By435WindowAndSavesAScreenshot) {
  testing::WindowFixture f;
  QtDesktop desktop;
  f.window->Ui().OpenControls();
  f.window->OpenWindow();  // the screenshot shows the window as opened, as far as its Open handler got
  desktop.Show(f.window->Ui());
  WindowWidget* widget = desktop.WidgetOf(f.window->Ui());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->size(), QSize(720, 435));
  // Equal minimum and maximum sizes keep the window at 720 by 435.
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  EXPECT_EQ(widget->windowTitle(), QString::fromStdString("KRVSystem3    " + f.folder.path().filename().string()));
  EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  // The window refuses to close and stays visible.
  EXPECT_FALSE(widget->close());
  EXPECT_TRUE(widget->isVisible());
  EXPECT_TRUE(widget->grab().save(KRV_BUILD_DIR "/main_window.png"));
}

TEST(MainWindowHost, RunsTheOpenedWindowsTimerOnAPrecise50MillisecondQtTimer) {
  testing::WindowFixture f;
  QtDesktop desktop;
  f.window->Ui().OpenControls();
  ASSERT_TRUE(f.window->OpenWindow());
  desktop.Show(f.window->Ui());
  const QTimer* qtimer = desktop.WidgetOf(f.window->Ui())->TimerOf(f.window->controls.MainTimer);
  ASSERT_NE(qtimer, nullptr);
  EXPECT_TRUE(qtimer->isActive());
  EXPECT_EQ(qtimer->interval(), 50);
  EXPECT_EQ(qtimer->timerType(), Qt::PreciseTimer);
}

}  // namespace
}  // namespace krv::qt
