/*
 * Binds each control the window's timer and handlers use often to a typed reference, looked up by
 * name in one pass, so later code reaches them without lookups.
 */
#include "app/screens/frame_controls.h"

#include "ui/window.h"

namespace krv {

FrameControls FindFrameControls(ui::Window& w) {
  // Each Get needs the name and the control type to agree. The returned references point into w's
  // controls, so the struct must not outlive the window.
  return {.ErrorBanner = w.Get<ui::Label>("ErrorBanner"),
          .TimerCntText = w.Get<ui::Label>("TimerCntText"),
          .DelTicksText = w.Get<ui::Label>("DelTicksText"),
          .MaxTicksText = w.Get<ui::Label>("MaxTicksText"),
          .Time2GoTestText = w.Get<ui::Label>("Time2GoTestText"),
          .Time2GoLabel = w.Get<ui::Label>("Time2GoLabel"),
          .Time2GoNumber = w.Get<ui::Label>("Time2GoNumber"),
          .Time2GoUnit = w.Get<ui::Label>("Time2GoUnit"),
          .DateofReading = w.Get<ui::Label>("DateofReading"),
          .TimeofReading = w.Get<ui::Label>("TimeofReading"),
          .IndexText = w.Get<ui::Label>("IndexText"),
          .QuitText = w.Get<ui::Label>("QuitText"),
          .QuitAgainText = w.Get<ui::Label>("QuitAgainText"),
          .DataSelectMenu = w.Get<ui::PopupMenu>("DataSelectMenu"),
          .ChannelSelectMenu = w.Get<ui::PopupMenu>("ChannelSelectMenu"),
          .TempCon = w.Get<ui::Label>("TempCon"),
          .TempSet = w.Get<ui::Label>("TempSet"),
          .MonitorStatusLabel = w.Get<ui::Label>("MonitorStatusLabel"),
          .LiveText = w.Get<ui::Label>("LiveText"),
          .FileText = w.Get<ui::Label>("FileText"),
          .MainTimer = w.Get<ui::Timer>("MainTimer")};
}

}  // namespace krv
