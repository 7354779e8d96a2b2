#pragma once

#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <optional>
#include <string>
#include <vector>

#include "platform/port_names.h"
#include "platform/serial_port.h"

namespace krv::qt {

// The core's serial port on QSerialPort. It works without an event loop: reads
// poll the device, writes are pushed out at once. Listing the system's ports
// takes milliseconds on the window's thread, so a rescan lists them once: Open
// finds the name in the listing ListPorts made, and lists afresh only for a
// name that listing lacks. The timer reads the port at its ticks, so the port's
// read notifier stays off: on, it would wake the event loop for every byte that
// arrives.
class QtSerialPort final : public platform::SerialPort {
 public:
  std::vector<std::string> ListPorts() override;
  bool Open(const std::string& listedName, const platform::LineSettings& settings) override;
  void Close() override;
  bool IsOpen() const override;
  bool Flush() override;
  bool Write(std::string_view bytes) override;
  bool ReadAvailable(std::string& out) override;
  bool SetSpeed(int baud) override;

 private:
  std::vector<platform::ListedPort> Listing() const;
  std::optional<std::string> LocationOf(const std::string& listedName) const;
  void SilenceReadNotifier();
  bool Failed();

  QSerialPort port_;
  // Made by the port when it opens, gone when it closes.
  QPointer<QSocketNotifier> readNotifier_;
  std::vector<platform::ListedPort> listed_;
};

}  // namespace krv::qt
