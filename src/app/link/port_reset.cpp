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
  if (SerialPortOpen) {
    port.Close();
    SerialPortOpen = false;
  }
  const std::vector<std::string> listed = port.ListPorts();
  const PortSearch search = SearchPorts(listed, CommPort, [&](size_t i) { return port.Open(listed[i], kBusLine); });
  SerialPortOpen = search.open;
  for (size_t i = 0; i < kPortRows; ++i) {
    ui::Label& row = Get<ui::Label>("PortList", static_cast<int>(i));
    WriteLabelText(row, search.rows[i].text);
    row.SetTextColor(static_cast<ui::Color>(search.rows[i].colour));
  }
  ErrorTextNext = search.banner;
  SerialPortTicks = platform_.clock.Ticks();
  SerialPortChange = false;
  State = StateReturn;
}

bool MainWindow::PortText_MouseDown(ui::Label&, int, int) {
  SerialPortChange = true;
  return false;
}

bool MainWindow::PortList_MouseDown(ui::Label& row, int, int) {
  CommPort = row.Text();
  SerialPortChange = true;
  SaveChanges = true;
  return false;
}

}  // namespace krv
