#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/serial_port.h"

namespace krv::testing {

// A scripted port: the test lists the ports, queues the bytes each read returns
// and reads back what was written.
class FakeSerialPort final : public platform::SerialPort {
 public:
  std::vector<std::string> ListPorts() override { return ports; }
  bool Open(const std::string& listedName, const platform::LineSettings& settings) override {
    for (const std::string& port : ports) {
      if (port == listedName && !refuseOpen) {
        open = true;
        openedName = listedName;
        line = settings;
        return true;
      }
    }
    return false;
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  bool Flush() override { return open && !failIo; }
  bool Write(std::string_view bytes) override {
    if (!open || failIo) return false;
    written.append(bytes);
    if (echo) reads.emplace_back(bytes);
    return true;
  }
  bool ReadAvailable(std::string& out) override {
    if (!open || failIo) return false;
    if (!reads.empty()) {
      out += reads.front();
      reads.pop_front();
    }
    return true;
  }
  bool SetSpeed(int baud) override {
    if (!open) return false;
    line.baud = baud;
    return true;
  }

  std::vector<std::string> ports;
  std::deque<std::string> reads;  // one entry per read call
  std::string written;
  std::string openedName;
  platform::LineSettings line;
  bool open = false;
  bool refuseOpen = false;
  bool failIo = false;
  bool echo = false;  // every write comes back as the next read, like the interface unit's echo
};

}  // namespace krv::testing
