#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace krv::testing {

// A named pipe that nobody writes to: opening it for reading waits for a
// writer, opening it for writing waits for a reader. Should the code under test
// wait anyway, the other end is opened after kRescueAfter, so the test fails
// instead of hanging: code that took that long waited, as no machine needs so
// long for the few file operations of a test. A write that then finds the
// reader gone fails with EPIPE: SIGPIPE is ignored while the pipe stands, as it
// would end the test program unreported.
class NamedPipe {
 public:
  static constexpr std::chrono::seconds kRescueAfter{30};

  explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &savedSigpipe_);
    rescuer_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (done_.wait_for(lock, kRescueAfter, [this] { return stopped_; })) return;
      const int fd = ::open(path_.c_str(), O_RDWR);  // serves a waiting reader or writer
      if (fd >= 0) ::close(fd);
    });
  }
  ~NamedPipe() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    done_.notify_one();
    rescuer_.join();
    ::sigaction(SIGPIPE, &savedSigpipe_, nullptr);
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool stopped_ = false;
  std::thread rescuer_;
  struct sigaction savedSigpipe_ {};
};

}  // namespace krv::testing
