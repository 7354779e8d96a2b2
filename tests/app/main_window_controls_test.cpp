/*
 * Checks the main window's fixed frame, its three-page main panel and how an exception escaping a
 * dispatched call reaches the fault log. Each test builds its own window fixture and reads the
 * results through the window's control model.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

TEST(MainWindowControls, WindowIsFixedAt720By435WithItsDesignTitle) {
  testing::WindowFixture f;
  const ui::WindowRecord& record = f.window->Ui().Record();
  EXPECT_EQ(record.width, 720);
  EXPECT_EQ(record.height, 435);
  EXPECT_FALSE(record.resizable);
  EXPECT_FALSE(record.closeButton);
  EXPECT_FALSE(record.maximizeButton);
  EXPECT_TRUE(record.minimizeButton);
  EXPECT_TRUE(record.centered);
  EXPECT_EQ(f.window->Ui().Title(), "KRVSystem3");
}

TEST(MainWindowControls, MainPanelHasThreePagesBelowTheFrame) {
  testing::WindowFixture f;
  const ui::PagePanel& panel = f.window->Get<ui::PagePanel>("MainPanel");
  EXPECT_EQ(panel.Bounds(), (ui::Rect{20, 108, 684, 297}));
  EXPECT_EQ(panel.PageCount(), 3);
  EXPECT_EQ(panel.Value(), 0);
  EXPECT_TRUE(panel.Seen());
}

TEST(MainWindowControls, AnEscapedExceptionIsLoggedAsTwoEntries) {
  testing::WindowFixture f;
  // The local clock is fixed so that every log entry carries the same timestamp.
  f.clock.SetLocal({2024, 3, 5, 7, 8, 9});
  // "MainPanel" is a PagePanel, so asking for it as a Label throws ControlLookupError; Dispatch
  // catches it and returns false.
  EXPECT_FALSE(f.window->Ui().Dispatch([&] { f.window->Get<ui::Label>("MainPanel"); }));
  EXPECT_FALSE(f.window->Ui().Dispatch([] { throw std::out_of_range("row"); }));
  // Each escaped exception gives two lines: a fixed "Unhandled Exception" entry, then the
  // exception's qualified type name.
  EXPECT_EQ(testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt"),
            "5 Mar 24 07:08:09 Unhandled Exception\r\n"
            "5 Mar 24 07:08:09 krv::ui::ControlLookupError\r\n"
            "5 Mar 24 07:08:09 Unhandled Exception\r\n"
            "5 Mar 24 07:08:09 std::out_of_range\r\n");
}

}  // namespace
}  // namespace krv
