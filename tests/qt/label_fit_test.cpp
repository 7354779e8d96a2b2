#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>

#include "qt/qt_graphics.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv::qt {
namespace {

int NeededWidth(const ui::Label& label, const std::string& text) {
  return QFontMetrics(ToQFont(label.Font())).horizontalAdvance(QString::fromStdString(text));
}

// Every label's text, as the window is made and opened, fits the label's box in
// the font the host paints it with (the painter leaves one pixel each side).
TEST(LabelFit, EveryOpenedLabelTextFitsItsBox) {
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  w.Ui().OpenControls();
  ASSERT_TRUE(w.OpenWindow());
  for (const auto& control : w.Ui().Controls()) {
    if (control->GetKind() != ui::Kind::Label) continue;
    const auto& label = static_cast<const ui::Label&>(*control);
    EXPECT_LE(NeededWidth(label, label.Text()), label.Bounds().width - 2)
        << label.Name() << "(" << label.Index() << ") \"" << label.Text() << "\" in " << label.Font().name;
  }
}

// Texts the program writes into labels later, at their widest.
TEST(LabelFit, RunTimeTextsFitTheirBoxes) {
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  const struct {
    const char* label;
    const char* text;
  } cases[] = {
      {"QuitText", "Cancel"},
      {"RampHeadingLabel", "Period msec"},
      {"IntensityHeadingLabel", "Intensity"},
      {"Time2GoLabel", "Next Reading in:"},
      {"Time2GoUnit", "minutes"},
      {"MonRangeText", "120 to 120"},
      {"UpdIntText", "60 minutes"},
      {"UpdIntText", "30 seconds"},
      {"UplinkDelayLabel", "Uplink delay: 10.0 sec"},
  };
  for (const auto& c : cases) {
    const auto& label = w.Get<ui::Label>(c.label);
    EXPECT_LE(NeededWidth(label, c.text), label.Bounds().width - 2) << c.label << " \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace krv::qt
