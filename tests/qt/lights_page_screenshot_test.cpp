/*
 * Clicks through the lights page on a Qt desktop and saves a picture after each step. SetUp opens
 * the window, sets a few settings, shows it and clicks the lights label. The test then picks each
 * intensity option by clicking its select box and steps a value by clicking the top or bottom half
 * of its label. It turns test mode on by typing. Each picture is checked by fill colours and by
 * dark pixels inside controls.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "app/cycle/timer_tick.h"
#include "qt/mouse_events.h"
#include "qt/qt_desktop.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv::qt {
namespace {

// The MainPanel value expected after the click on the lights label.
constexpr int64_t kLightsPage = 2;

QPoint CentreOf(const ui::Control& control) {
  const ui::Rect r = control.Bounds();
  // Integer halves, so an odd width or height puts the centre on the lower pixel.
  return {r.left + r.width / 2, r.top + r.height / 2};
}

// Dark pixels within the control's place: its text as painted.
int InkIn(const QImage& image, const ui::Control& control) {
  // Bounds are read as coordinates in the grabbed window picture. A pixel counts as ink when its
  // lightness is below 128 of 255, so an empty label on a light background gives 0.
  const ui::Rect r = control.Bounds();
  int ink = 0;
  for (int y = r.top; y < r.top + r.height; ++y) {
    for (int x = r.left; x < r.left + r.width; ++x) ink += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
  }
  return ink;
}

// The lights page as a user sees it in each intensity option and in test
// mode, the options chosen by clicks on the window. The pictures are kept in
// the build folder for a look by eye.
class LightsPageHost : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Ui().OpenControls();
    ASSERT_TRUE(w.OpenWindow()) << testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt");
    w.settings.RandomPer[1] = 1;
    w.settings.RandomPer[2] = 2;
    w.settings.Duration[1] = 605;
    w.settings.RampTime[0] = 3000;
    desktop.Show(w.Ui());
    widget = desktop.WidgetOf(w.Ui());
    ASSERT_NE(widget, nullptr);
    ClickAt(*widget, CentreOf(w.Get<ui::Label>("LightsLabel")));
    w.TickEpilogue(TimerTick{.u = 60});
    ASSERT_EQ(w.Get<ui::PagePanel>("MainPanel").Value(), kLightsPage);
  }
  QImage Shot(const std::string& name) {
    // Syncing first makes the widgets show the UI's current state before the grab.
    desktop.SyncAll();
    QImage image = widget->grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString(KRV_BUILD_DIR "/lights_page_" + name + ".png")));
    return image;
  }
  QColor FillSeen(const QImage& image, const char* square) {
    return image.pixelColor(CentreOf(w.Get<ui::RoundRectangle>(square)));
  }

  testing::WindowFixture f;
  MainWindow& w = *f.window;
  QtDesktop desktop;
  WindowWidget* widget = nullptr;
};

TEST_F(LightsPageHost, EachOptionShowsItsFieldsAndTestModeTheTemperatureControls) {
  const QImage none = Shot("none");
  // With no option chosen, the ramp box is white and the option's fields paint nothing.
  EXPECT_EQ(FillSeen(none, "RampSelectBox"), QColor(Qt::white));
  EXPECT_EQ(InkIn(none, *w.lightsPage.IntensityLabel[0]), 0);
  EXPECT_EQ(InkIn(none, *w.lightsPage.Time[11][0]), 0);

  ClickAt(*widget, CentreOf(w.Get<ui::RoundRectangle>("RampSelectBox")));
  ClickAt(*widget, CentreOf(*w.lightsPage.IntensityLabel[0]) + QPoint(0, 5));  // lower half: 10000 to 9750
  const QImage ramp = Shot("ramp");
  // A chosen box is filled grey 0x80, and the stepped value now paints along with the ramp's time
  // fields.
  EXPECT_EQ(FillSeen(ramp, "RampSelectBox"), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(w.lightsPage.IntensityLabel[0]->Text(), "9750");
  EXPECT_GT(InkIn(ramp, *w.lightsPage.IntensityLabel[0]), 0);
  EXPECT_GT(InkIn(ramp, *w.lightsPage.Time[11][0]), 0);

  ClickAt(*widget, CentreOf(w.Get<ui::RoundRectangle>("RapidSelectBox")));
  ClickAt(*widget, CentreOf(*w.lightsPage.RapidPeriodLabel) - QPoint(0, 5));  // upper half: 0 to 1
  const QImage rapid = Shot("rapid");
  // Choosing rapid clears ramp: the ramp box turns white and IntensityLabel[1] paints nothing.
  // TempCon stays blank outside test mode.
  EXPECT_EQ(FillSeen(rapid, "RampSelectBox"), QColor(Qt::white));
  EXPECT_EQ(FillSeen(rapid, "RapidSelectBox"), QColor(0x80, 0x80, 0x80));
  EXPECT_GT(InkIn(rapid, *w.lightsPage.RapidPeriodLabel), 0);
  EXPECT_EQ(InkIn(rapid, *w.lightsPage.IntensityLabel[1]), 0);
  EXPECT_EQ(InkIn(rapid, w.Get<ui::Label>("TempCon")), 0);

  // Typing "test!" and Enter, with a tick after each key, must leave test mode on, as the assert
  // checks.
  for (const char* key : {"t", "e", "s", "t", "!", "\r"}) {
    w.Ui().TypeKey(key);
    w.TickEpilogue(TimerTick{.u = 60});
  }
  ASSERT_TRUE(w.cycle.TestMode.On());
  // The upper half of TempCon raises it, here to 1, and both temperature labels now paint.
  ClickAt(*widget, CentreOf(w.Get<ui::Label>("TempCon")) - QPoint(0, 5));
  const QImage testMode = Shot("test_mode");
  EXPECT_EQ(w.Get<ui::Label>("TempCon").Text(), "Temp: 1");
  EXPECT_GT(InkIn(testMode, w.Get<ui::Label>("TempCon")), 0);
  EXPECT_GT(InkIn(testMode, w.Get<ui::Label>("TempSet")), 0);
}

}  // namespace
}  // namespace krv::qt
