#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <iterator>

#include "qt/qt_desktop.h"
#include "app/screens/status_colors.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv::qt {
namespace {

QColor ToQColor(ui::Color colour) { return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF); }

// The painting of the status screen: the boxes of a monitor range coloured by
// a status of each kind, set directly (the window as the program brings it up
// is tests/e2e/window_e2e_test.cpp). The picture is kept in the build folder
// for a look by eye.
TEST(StatusScreenHost, PaintsTheColouredBoxesOfTheRangeOnly) {
  testing::WindowFixture f;
  QtDesktop desktop;
  MainWindow& w = *f.window;
  w.Ui().OpenControls();
  ASSERT_TRUE(w.OpenWindow()) << testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt");

  const int64_t statuses[] = {0, 1, 3, 4, 24, 50, 55};
  w.settings.MonitorMin = 3;
  w.settings.MonitorMax = 45;
  for (int64_t m = w.settings.MonitorMin; m <= w.settings.MonitorMax; ++m) {
    w.SetBoxColor(m, statuses[(m - w.settings.MonitorMin) % std::size(statuses)]);
  }
  w.ShowStatusScreen(true);
  desktop.Show(w.Ui());
  WindowWidget* widget = desktop.WidgetOf(w.Ui());
  ASSERT_NE(widget, nullptr);
  const QImage image = widget->grab().toImage();
  EXPECT_TRUE(image.save(KRV_BUILD_DIR "/status_screen.png"));

  auto centre = [&](int64_t m) {
    const ui::Rect box = w.monitorScreen.StatusBox[m]->Bounds();
    return image.pixelColor(box.left + box.width / 2, box.top + box.height / 2);
  };
  for (int64_t m = w.settings.MonitorMin; m <= w.settings.MonitorMax; ++m) {
    const int64_t status = statuses[(m - w.settings.MonitorMin) % std::size(statuses)];
    EXPECT_EQ(centre(m), ToQColor(screens::StatusColor(status))) << "monitor " << m;
  }
  const QColor background = image.pixelColor(5, 300);
  EXPECT_EQ(centre(2), background);   // below the range: not painted
  EXPECT_EQ(centre(46), background);  // above the range
}

}  // namespace
}  // namespace krv::qt
