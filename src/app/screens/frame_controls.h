#pragma once

namespace krv {

namespace ui {
class Label;
class PopupMenu;
class Timer;
class Window;
}  // namespace ui

// The window's own controls that the timer and the handlers use often, looked
// up once when the window is made: a misspelt name fails there, not in a
// running acquisition.
struct FrameControls {
  ui::Label& ErrorBanner;
  ui::Label& TimerCntText;
  ui::Label& DelTicksText;
  ui::Label& MaxTicksText;
  ui::Label& Time2GoTestText;
  ui::Label& Time2GoLabel;
  ui::Label& Time2GoNumber;
  ui::Label& Time2GoUnit;
  ui::Label& DateofReading;
  ui::Label& TimeofReading;
  ui::Label& IndexText;
  ui::Label& QuitText;
  ui::Label& QuitAgainText;
  ui::PopupMenu& DataSelectMenu;
  ui::PopupMenu& ChannelSelectMenu;
  ui::Label& TempCon;
  ui::Label& TempSet;
  ui::Label& MonitorStatusLabel;
  ui::Label& LiveText;
  ui::Label& FileText;
  ui::Timer& MainTimer;
};

// Looks the controls up; throws ui::ControlLookupError for one that is missing.
FrameControls FindFrameControls(ui::Window& window);

}  // namespace krv
