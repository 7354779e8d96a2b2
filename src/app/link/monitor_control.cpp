#include <clocale>

#include "app/main_window.h"
#include "protocol/link/data_type_choice.h"
#include "protocol/link/frames.h"
#include "app/prefs/data_kind_squares.h"

namespace krv {

namespace {

bool SquareOn(MainWindow& window, const char* name) {
  return window.Get<ui::RoundRectangle>(name).FillColor() != prefs::kSquareOff;
}

// The two hidden squares "Ch 4" and "Ch 1+2" take no part.
link::DataChoice ChosenDataTypes(MainWindow& w) {
  return {.moves = SquareOn(w, "ImportMovesBox"),
          .counts = SquareOn(w, "ImportCountsBox"),
          .dwell = SquareOn(w, "ImportDwellBox"),
          .latency = SquareOn(w, "ImportLatencyBox"),
          .rest = SquareOn(w, "ImportRestBox"),
          .position = SquareOn(w, "ImportPositionBox"),
          .total = SquareOn(w, "ExportTotalBox"),
          .half = SquareOn(w, "ExportHalfBox"),
          .quad = SquareOn(w, "ExportQuadBox"),
          .beam = SquareOn(w, "ExportBeamBox")};
}

// The decimal mark of the user's locale, which the program adopts at start-up.
char LocaleDecimalMark() {
  const char* mark = std::localeconv()->decimal_point;
  return mark != nullptr && mark[0] != '\0' ? mark[0] : '.';
}

}  // namespace

bool MainWindow::GoMonitorControl() {
  const link::DataChoice choice = ChosenDataTypes(*this);
  exchange.SaveCommandString = link::SaveCodes(choice);
  const uint16_t mask = link::BlockMask(choice);
  exchange.EnhancedActive = mask != 0;
  if (!exchange.EnhancedActive) return false;
  KRVxmt(link::AddressByte(kBroadcastAddress),
         link::RequestBody(link::Request::MonitorControl, 0, link::MonitorControlArguments(mask)));
  return true;
}

void MainWindow::ShowUplinkDelay() {
  const float seconds = link::UplinkDelaySeconds(ChosenDataTypes(*this));
  Get<ui::Label>("UplinkDelayLabel").SetText(link::UplinkDelayText(seconds, LocaleDecimalMark()));
}

}  // namespace krv
