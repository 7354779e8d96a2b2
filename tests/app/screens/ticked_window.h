#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/main_window.h"
#include "protocol/link/frames.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv::testing {

// The display selections, current and requested, as one comparable value.
struct Selections {
  int64_t TabSelect, TabSelectNext;
  bool AllFlag, AllFlagNext, LiveData, LiveDataNext;
  int64_t MonSingle, MonSingleNext, MonitorRead;
  bool operator==(const Selections&) const = default;
};

inline Selections SelectionsOf(const MainWindow& w) {
  return {w.display.TabSelect, w.display.TabSelectNext, w.display.AllFlag,   w.display.AllFlagNext,  w.display.LiveData,
          w.display.LiveDataNext, w.display.MonSingle, w.display.MonSingleNext, w.schedule.MonitorRead};
}

// A window started from a settings file with its monitor range, on an interface
// unit that echoes every request (no monitor answers), ticked as the 50 ms
// timer ticks it and clicked through the control model.
struct TickedWindow {
  void Start(int64_t monitorMin, int64_t monitorMax) {
    std::ofstream(f.folder.path() / "KRVSystem3 Settings.txt", std::ios::binary)
        << "Monitor Min: " << monitorMin << "\r\nMonitor Max: " << monitorMax << "\r\nComm Port: ZentravikHOBX\r\n";
    f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
    f.port.ports = {"SLAB_USBtoUART"};
    f.port.echo = true;
    w.Ui().OpenControls();
    ASSERT_TRUE(w.OpenWindow());
  }

  void Tick() {
    f.clock.AdvanceMs(50);
    w.MainTimer_Action();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }

  // A press at `dy` pixels below the label's top (its middle when -1), then the release.
  void Click(const std::string& label, int dy = -1) {
    Press(label, dy);
    Release(label);
  }
  void Press(const std::string& label, int dy = -1) {
    const ui::Rect r = w.Get<ui::Label>(label).Bounds();
    w.Ui().Press(r.left + r.width / 2, r.top + (dy < 0 ? r.height / 2 : dy));
  }
  void Release(const std::string& label) {
    const ui::Rect r = w.Get<ui::Label>(label).Bounds();
    w.Ui().Release(r.left + r.width / 2, r.top + r.height / 2);
  }

  ui::Color TextColor(const std::string& label) { return w.Get<ui::Label>(label).TextColor(); }
  int Page() { return w.Get<ui::PagePanel>("MainPanel").Value(); }
  ui::Color BoxColor(int64_t box) { return w.monitorScreen.StatusBox[box]->FillColor(); }

  // The request frame of the live reading of a unit.
  static std::string LiveRequest(int64_t unit) {
    const link::Request kind = unit == kLightControllerAddress ? link::Request::LightStatus : link::Request::ReadLive;
    return link::RequestFrame(link::AddressByte(unit), link::RequestBody(kind));
  }

  WindowFixture f;
  MainWindow& w = *f.window;
};

}  // namespace krv::testing
