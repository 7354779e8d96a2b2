/*
 * Closes the serial port and opens one of the listed ports, searching from the port chosen in the
 * settings. It fills the port list and the banner text, then returns the machine to StateReturn.
 */
#include "app/screens/label_text.h"
#include "app/main_window.h"
#include "protocol/link/port_list.h"

namespace krv {

namespace {
// The bus: 1200 baud, 8 data bits, no parity, 1 stop bit.
constexpr platform::LineSettings kBusLine{};
}  // namespace

void MainWindow::tsPortReset() {
  platform::SerialPort& port = platform_.port;
  // The open port is closed first, so the search can open any listed port again.
  if (exchange.SerialPortOpen) {
    port.Close();
    exchange.SerialPortOpen = false;
  }
  const std::vector<std::string> listed = port.ListPorts();
  const PortSearch search =
      SearchPorts(listed, settings.CommPort, [&](size_t i) { return port.Open(listed[i], kBusLine); });
  exchange.SerialPortOpen = search.open;
  for (size_t i = 0; i < kPortRows; ++i) {
    ui::Label& row = Get<ui::Label>("PortList", static_cast<int>(i));
    WriteLabelText(row, search.rows[i].text);
    row.SetTextColor(static_cast<ui::Color>(search.rows[i].colour));
  }
  cycle.ErrorTextNext = search.banner;
  // The time of the search feeds LinkFailure's guard, which asks for a new search only after more
  // than 600 ticks.
  exchange.SerialPortTicks = platform_.clock.Ticks();
  exchange.SerialPortChange = false;
  cycle.State = cycle.StateReturn;
}

bool MainWindow::PortText_MouseDown(ui::Label&, int, int) {
  exchange.SerialPortChange = true;
  return false;
}

bool MainWindow::PortList_MouseDown(ui::Label& row, int, int) {
  // The row's text becomes the saved port, and the next tick's search tries it.
  settings.CommPort = row.Text();
  exchange.SerialPortChange = true;
  schedule.SaveChanges = true;
  return false;
}

}  // namespace krv
