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

// The decimal mark of the user's locale, which the program adopts at start-up.
char LocaleDecimalMark() {
  const char* mark = std::localeconv()->decimal_point;
  return mark != nullptr && mark[0] != '\0' ? mark[0] : '.';
}

}  // namespace

// The two hidden squares "Ch 4" and "Ch 1+2" take no part.
link::DataChoice MainWindow::ChosenDataTypes() {
  return {.moves = SquareOn(*this, "ImportMovesBox"),
          .counts = SquareOn(*this, "ImportCountsBox"),
          .dwell = SquareOn(*this, "ImportDwellBox"),
          .latency = SquareOn(*this, "ImportLatencyBox"),
          .rest = SquareOn(*this, "ImportRestBox"),
          .position = SquareOn(*this, "ImportPositionBox"),
          .total = SquareOn(*this, "ExportTotalBox"),
          .half = SquareOn(*this, "ExportHalfBox"),
          .quad = SquareOn(*this, "ExportQuadBox"),
          .beam = SquareOn(*this, "ExportBeamBox")};
}

bool MainWindow::GoMonitorControl() {
  const link::DataChoice choice = ChosenDataTypes();
  exchange.SaveCommandString = link::SaveCodes(choice);
  const uint16_t mask = link::BlockMask(choice);
  exchange.EnhancedActive = mask != 0;
  if (!exchange.EnhancedActive) return false;
  KRVxmt(link::AddressByte(kBroadcastAddress),
         link::RequestBody(link::Request::MonitorControl, 0, link::MonitorControlArguments(mask)));
  return true;
}

void MainWindow::ShowUplinkDelay() {
  const float seconds = link::UplinkDelaySeconds(ChosenDataTypes());
  Get<ui::Label>("UplinkDelayLabel").SetText(link::UplinkDelayText(seconds, LocaleDecimalMark()));
}

}  // namespace krv
