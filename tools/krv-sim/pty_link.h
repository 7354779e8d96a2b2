#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "krv-sim/interface_unit.h"

namespace krv::sim {

// The simulated interface unit behind a pseudo-terminal, served by a thread on
// the wall clock. An unplug closes the pseudo-terminal as a pulled USB cable
// would; a replug opens a fresh one and points the link at it.
class PtyLink {
 public:
  // link: an optional symlink kept pointing at the current terminal (for
  // KRV_EXTRA_PORTS), e.g. ".../SLAB_USBtoUART".
  explicit PtyLink(InterfaceUnit& bus, std::optional<std::filesystem::path> link = std::nullopt);
  ~PtyLink();
  PtyLink(const PtyLink&) = delete;
  PtyLink& operator=(const PtyLink&) = delete;

  // Opens the terminal and starts serving; false when no terminal can be had.
  bool Start();
  void Stop();
  // The terminal's device path now (the host opens this, or the link).
  std::string DevicePath() const;
  // The terminal is open: false once an unplug has taken effect.
  bool Connected() const;

 private:
  bool OpenTerminal();
  void CloseTerminal();
  void Serve();
  int64_t NowUs() const;

  InterfaceUnit& bus_;
  std::optional<std::filesystem::path> link_;
  mutable std::mutex mutex_;
  int master_ = -1;
  int slaveHold_ = -1;  // keeps the terminal from hanging up while the host has it closed
  std::string device_;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

}  // namespace krv::sim
