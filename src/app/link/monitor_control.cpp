/*
 * Turns the chosen data kinds into the save codes and a block mask, and broadcasts the mask to the
 * monitors when it is not zero. It also shows the uplink delay, using the locale's decimal mark.
 */
#include <clocale>

#include "app/main_window.h"
#include "protocol/link/data_type_choice.h"
#include "protocol/link/frames.h"

namespace krv {

namespace {

// The decimal mark of the user's locale, which the program adopts at start-up.
char LocaleDecimalMark() {
  const char* mark = std::localeconv()->decimal_point;
  // Uses '.' when the locale gives a null or empty mark.
  return mark != nullptr && mark[0] != '\0' ? mark[0] : '.';
}

}  // namespace

bool MainWindow::GoMonitorControl() {
  const link::DataChoice& choice = settings.DataKinds;
  exchange.SaveCommandString = link::SaveCodes(choice);
  const uint16_t mask = link::BlockMask(choice);
  exchange.EnhancedActive = mask != 0;
  // A zero mask sends nothing, and the caller learns that no exchange is under way.
  if (!exchange.EnhancedActive) return false;
  KRVxmt(link::AddressByte(kBroadcastAddress),
         link::RequestBody(link::Request::MonitorControl, 0, link::MonitorControlArguments(mask)));
  return true;
}

void MainWindow::ShowUplinkDelay() {
  const float seconds = link::UplinkDelaySeconds(settings.DataKinds);
  Get<ui::Label>("UplinkDelayLabel").SetText(link::UplinkDelayText(seconds, LocaleDecimalMark()));
}

}  // namespace krv
