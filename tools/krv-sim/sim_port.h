#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "krv-sim/interface_unit.h"
#include "platform/serial_port.h"

namespace krv::sim {

// The simulated interface unit as the core's serial port, in process: no
// pseudo-terminal, no thread. Without a clock (or in fast mode) every answer is
// there at the next read.
class SimPort final : public platform::SerialPort {
 public:
  using ClockUs = std::function<int64_t()>;

  explicit SimPort(InterfaceUnit& bus, std::string name = "SLAB_USBtoUART", ClockUs clock = {})
      : bus_(bus), name_(std::move(name)), clock_(std::move(clock)) {}

  std::vector<std::string> ListPorts() override;
  bool Open(const std::string& listedName, const platform::LineSettings& settings) override;
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  bool Flush() override;
  bool Write(std::string_view bytes) override;
  bool ReadAvailable(std::string& out) override;
  bool SetSpeed(int baud) override;

  int baud() const { return baud_; }
  int opens() const { return opens_; }

 private:
  int64_t Now() const { return clock_ ? clock_() : 0; }

  InterfaceUnit& bus_;
  std::string name_;
  ClockUs clock_;
  bool open_ = false;
  int baud_ = 0;
  int opens_ = 0;
};

}  // namespace krv::sim
