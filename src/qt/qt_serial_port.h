#pragma once

#include <QSerialPort>

#include "platform/port_names.h"
#include "platform/serial_port.h"

namespace krv::qt {

// The core's serial port on QSerialPort. It works without an event loop: reads
// poll the device, writes are pushed out at once.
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
  bool Failed();

  QSerialPort port_;
};

}  // namespace krv::qt
