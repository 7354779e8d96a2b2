/*
 * Serves the core's serial-port calls from the interface unit in process, stamping each call with
 * the clock's time, or 0 without a clock. Flush, Write and SetSpeed fail unless the port is open
 * and the link is up, and ListPorts shows nothing while the link is down.
 */
#include "krv-sim/sim_port.h"

namespace krv::sim {

std::vector<std::string> SimPort::ListPorts() {
  if (!bus_.LinkUp()) return {};
  return {name_};
}

bool SimPort::Open(const std::string& listedName, const platform::LineSettings& settings) {
  if (listedName != name_ || !bus_.LinkUp()) return false;
  open_ = true;
  baud_ = settings.baud;
  ++opens_;
  return true;
}

bool SimPort::Flush() {
  if (!open_ || !bus_.LinkUp()) return false;
  bus_.DropDue(Now());
  return true;
}

bool SimPort::Write(std::string_view bytes) {
  if (!open_ || !bus_.LinkUp()) return false;
  bus_.Receive(bytes, Now());
  return true;
}

// Bytes that reached the host before an unplug are read first; then reads fail.
bool SimPort::ReadAvailable(std::string& out) {
  if (!open_) return false;
  const std::string due = bus_.TakeDue(Now());
  out += due;
  // A read fails only when nothing was due and the link is down.
  return !due.empty() || bus_.LinkUp();
}

bool SimPort::SetSpeed(int baud) {
  if (!open_ || !bus_.LinkUp()) return false;
  baud_ = baud;
  return true;
}

}  // namespace krv::sim
