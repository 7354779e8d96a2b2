#pragma once

#include <gtest/gtest.h>

#include "support/window_fixture.h"

namespace krv::testing {

// A main window whose data page has been cloned, as after the Open handler.
struct DataPageFixture : ::testing::Test {
  DataPageFixture() { w.CreateMonitorScreen(); }
  WindowFixture f;
  MainWindow& w = *f.window;
};

}  // namespace krv::testing
