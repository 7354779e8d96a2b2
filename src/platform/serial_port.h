#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv::platform {

enum class Parity { None, Even, Odd };

// Line settings of an open port. Flow control (XON/XOFF, CTS) is always off
// and DTR is held low.
struct LineSettings {
  int baud = 1200;
  int dataBits = 8;
  Parity parity = Parity::None;
  int stopBits = 1;
  bool operator==(const LineSettings&) const = default;
};

// The serial port as the core sees it. No call blocks and none throws: an error
// of the device (unplugged, failed write) is reported as a false result.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // The listed names of the ports present now, in listing order.
  virtual std::vector<std::string> ListPorts() = 0;
  // Opens the port listed under that name; false when it cannot be opened.
  virtual bool Open(const std::string& listedName, const LineSettings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Drops bytes received and not yet read, and pushes out pending output.
  virtual bool Flush() = 0;
  virtual bool Write(std::string_view bytes) = 0;
  // Appends every byte received so far to out without waiting.
  virtual bool ReadAvailable(std::string& out) = 0;
  virtual bool SetSpeed(int baud) = 0;
};

}  // namespace krv::platform
