#include "krv-sim/pty_link.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace krv::sim {

PtyLink::PtyLink(InterfaceUnit& bus, std::optional<std::filesystem::path> link) : bus_(bus), link_(std::move(link)) {}

PtyLink::~PtyLink() { Stop(); }

int64_t PtyLink::NowUs() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool PtyLink::OpenTerminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master < 0) return false;
  if (grantpt(master) != 0 || unlockpt(master) != 0) {
    close(master);
    return false;
  }
  const char* name = ptsname(master);
  if (name == nullptr) {
    close(master);
    return false;
  }
  const std::string device = name;
  const int slave = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (slave < 0) {
    close(master);
    return false;
  }
  // Raw bytes both ways: no echo by the terminal, no line editing, no CR/LF changes.
  termios raw{};
  tcgetattr(slave, &raw);
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  if (link_) {
    std::error_code ec;
    const std::filesystem::path temporary = link_->string() + ".new";
    std::filesystem::remove(temporary, ec);
    std::filesystem::create_symlink(device, temporary, ec);
    if (!ec) std::filesystem::rename(temporary, *link_, ec);
  }
  std::lock_guard lock(mutex_);
  master_ = master;
  slaveHold_ = slave;
  device_ = device;
  return true;
}

// The terminal's number goes back to the system, which may give it to another
// program's terminal: a link left pointing at it would lead a rescan there.
void PtyLink::CloseTerminal() {
  RemoveLink();
  std::lock_guard lock(mutex_);
  if (slaveHold_ >= 0) close(slaveHold_);
  if (master_ >= 0) close(master_);
  master_ = slaveHold_ = -1;
}

void PtyLink::RemoveLink() {
  if (!link_) return;
  std::error_code ec;
  std::filesystem::remove(*link_, ec);
}

bool PtyLink::Start() {
  if (!OpenTerminal()) return false;
  running_ = true;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

bool PtyLink::Open() { return OpenTerminal(); }

void PtyLink::Pump(int64_t nowUs) {
  const int64_t sentUs = lastPumpUs_ < 0 ? nowUs : lastPumpUs_;
  lastPumpUs_ = nowUs;
  ServeOnce(sentUs, nowUs);
}

void PtyLink::Stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  CloseTerminal();
}

std::string PtyLink::DevicePath() const {
  std::lock_guard lock(mutex_);
  return device_;
}

bool PtyLink::Connected() const {
  std::lock_guard lock(mutex_);
  return master_ >= 0;
}

void PtyLink::Serve() {
  while (running_) {
    AwaitInput();
    const int64_t now = NowUs();
    const int pauseMs = ServeOnce(now, now);
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  }
}

void PtyLink::AwaitInput() {
  int master;
  {
    std::lock_guard lock(mutex_);
    master = master_;
  }
  if (master < 0 || !bus_.LinkUp()) return;
  const std::optional<int64_t> due = bus_.NextDue();
  int timeoutMs = 5;
  if (due) timeoutMs = static_cast<int>(std::clamp<int64_t>((*due - NowUs()) / 1000, 0, 5));
  pollfd fd{master, POLLIN, 0};
  poll(&fd, 1, timeoutMs);
}

int PtyLink::ServeOnce(int64_t sentUs, int64_t nowUs) {
  int master;
  {
    std::lock_guard lock(mutex_);
    master = master_;
  }
  const bool up = bus_.LinkUp();
  if (master >= 0 && !up) {
    // Unplugged: the bytes already on their way still arrive, then the terminal goes.
    const std::string last = bus_.TakeDue(nowUs);
    if (!last.empty()) (void)!write(master, last.data(), last.size());
    if (bus_.NextDue()) return 1;
    CloseTerminal();
    return 0;
  }
  if (master < 0) {
    if (up) OpenTerminal();
    return 5;
  }
  // A read that finds nothing waits for the bytes the kernel is still moving
  // to this side, so reading until then takes all the host has written.
  char buffer[512];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) {
    bus_.Receive(std::string_view(buffer, static_cast<size_t>(n)), sentUs);
  }
  const std::string out = bus_.TakeDue(nowUs);
  if (!out.empty()) (void)!write(master, out.data(), out.size());
  return 0;
}

}  // namespace krv::sim
