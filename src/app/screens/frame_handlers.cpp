#include <string>

#include "app/main_window.h"
#include "protocol/time/text_compare.h"
#include "app/version.h"
#include "app/screens/status_colors.h"
#include "app/screens/version_text.h"

namespace krv {

namespace {
constexpr int kChannelCount = 32;
}  // namespace

// First click: ask for confirmation with a second "Quit" beside; the click on
// "Cancel" (or the time-out at the end of a tick) returns to the idle state.
bool MainWindow::QuitText_MouseDown(ui::Label& label, int, int) {
  if (EqualsIgnoringCase(label.Text(), "Quit")) {
    label.SetText("Cancel");
    label.SetTextColor(screens::kGrey);
    controls.QuitAgainText.SetVisible(true);
    cycle.QuitTimer = cycle.TicksEntry;
  } else {
    label.SetText("Quit");
    label.SetTextColor(screens::kBlack);
    controls.QuitAgainText.SetVisible(false);
    cycle.QuitTimer = 0;
  }
  return false;
}

bool MainWindow::QuitAgainText_MouseDown(ui::Label&, int, int) {
  RequestClose();
  return false;
}

void MainWindow::VersionText_Open(ui::Label& label) {
  label.SetText(screens::VersionText(kVersionMajor, kVersionMinor, kVersionPatch));
}

// The four timing diagnostics show together, and only in test mode.
bool MainWindow::VersionText_MouseDown(ui::Label&, int, int) {
  const bool show = !controls.DelTicksText.Visible() && cycle.TestMode.On();
  controls.DelTicksText.SetVisible(show);
  controls.MaxTicksText.SetVisible(show);
  controls.TimerCntText.SetVisible(show);
  controls.Time2GoTestText.SetVisible(show);
  return false;
}

// Starts the state trace afresh; the underline shows it runs.
bool MainWindow::Time2GoTestText_MouseDown(ui::Label& label, int, int) {
  cycle.DebugString = std::string("Debug log (ticks/state)") + CRLF;
  ui::Font font = label.Font();
  font.underline = true;
  label.SetFont(font);
  return false;
}

bool MainWindow::MaxTicksText_MouseDown(ui::Label&, int, int) {
  cycle.TicksMax = 0;
  return false;
}

void MainWindow::ChannelSelectMenu_Open(ui::PopupMenu& menu) {
  menu.DeleteAllRows();
  for (int channel = 1; channel <= kChannelCount; ++channel) menu.AddRow(std::to_string(channel));
  menu.SetListIndex(0);
}

}  // namespace krv
