#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "krv-sim/interface_unit.h"

namespace krv::sim {

// The simulated interface unit behind a pseudo-terminal. Start() serves it from
// a thread of its own on the wall clock; Open() leaves the serving to the host,
// which calls Pump() with the time on its own clock, so that the bytes are due
// by the host's time however late a thread of the machine would have run. An
// unplug closes the pseudo-terminal and takes the link away, as a pulled USB
// cable takes its device; a replug opens a fresh one and points the link at it.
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
  // Opens the terminal for a host that pumps it; false when none can be had.
  bool Open();
  // Takes what the host wrote since the last pump, as sent at that pump's time,
  // and writes what is due by now. Times in microseconds on the host's clock.
  void Pump(int64_t nowUs);
  void Stop();
  // The terminal's device path now (the host opens this, or the link).
  std::string DevicePath() const;
  // The terminal is open: false once an unplug has taken effect.
  bool Connected() const;

 private:
  bool OpenTerminal();
  void CloseTerminal();
  void RemoveLink();
  void Serve();
  // Waits up to 5 ms for the host's bytes, less when a byte falls due sooner.
  void AwaitInput();
  // One round of serving: the bytes the host wrote, taken as sent at `sentUs`,
  // and the bytes due by `nowUs`; how long to pause before the next round.
  int ServeOnce(int64_t sentUs, int64_t nowUs);
  int64_t NowUs() const;

  InterfaceUnit& bus_;
  std::optional<std::filesystem::path> link_;
  mutable std::mutex mutex_;
  int master_ = -1;
  int slaveHold_ = -1;  // keeps the terminal from hanging up while the host has it closed
  std::string device_;
  int64_t lastPumpUs_ = -1;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

}  // namespace krv::sim
