#pragma once

// The pace of a reading as the simulated bus sees it: when each unit's request
// arrived and how long its exchange keeps the line busy (the request's echo,
// the reply delay and the reply at the line speed). Two yardsticks for the time
// from one request to the next:
// - the tick-exact floor: the last reply byte is read on the first tick after
//   it arrives, the exchange ends after two silent ticks and the next request
//   goes out on the tick after that, so an exchange takes
//   ceil(line time / tick) + 3 ticks;
// - the byte-time minimum: the line time plus the two silent ticks, as if the
//   program could act between ticks.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "krv-sim/record.h"

namespace krv::bench {

struct CycleFigures {
  int exchanges = 0;     // request-to-request spans measured
  double cycleS = 0;     // their time
  double tickFloorS = 0;
  double byteTimeS = 0;
};

class ExchangeLog {
 public:
  using Clock = std::chrono::steady_clock;

  ExchangeLog(int64_t lineBaud, int64_t replyDelayUs, int64_t requestBytes, int64_t tickUs)
      : byteUs_(10'000'000 / lineBaud), replyDelayUs_(replyDelayUs), requestBytes_(requestBytes), tickUs_(tickUs) {}

  // Called by the simulator's thread as it takes each unit's request.
  void Add(const sim::Report& report) {
    const std::lock_guard lock(mutex_);
    const auto replyBytes = static_cast<int64_t>(report.wire.size());
    exchanges_.push_back({Clock::now(), (requestBytes_ + replyBytes) * byteUs_ + replyDelayUs_});
  }

  int Count() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(exchanges_.size());
  }

  Clock::time_point FirstAt() const {
    const std::lock_guard lock(mutex_);
    return exchanges_.empty() ? Clock::time_point{} : exchanges_.front().at;
  }

  // The tick-exact floor of the exchanges logged from the `from`-th on, in ticks.
  int64_t FloorTicksFrom(int from) const {
    const std::lock_guard lock(mutex_);
    int64_t ticks = 0;
    for (size_t i = static_cast<size_t>(from); i < exchanges_.size(); ++i) ticks += FloorTicks(exchanges_[i]);
    return ticks;
  }

  // From the first request logged to the last.
  CycleFigures Figures() const {
    const std::lock_guard lock(mutex_);
    CycleFigures figures;
    for (size_t i = 0; i + 1 < exchanges_.size(); ++i) {
      const int64_t lineUs = exchanges_[i].lineUs;
      const int64_t ticks = FloorTicks(exchanges_[i]);
      figures.tickFloorS += static_cast<double>(ticks * tickUs_) / 1e6;
      figures.byteTimeS += static_cast<double>(lineUs + 2 * tickUs_) / 1e6;
      ++figures.exchanges;
    }
    if (figures.exchanges > 0) {
      figures.cycleS = std::chrono::duration<double>(exchanges_.back().at - exchanges_.front().at).count();
    }
    return figures;
  }

 private:
  struct Exchange {
    Clock::time_point at;
    int64_t lineUs;
  };

  int64_t FloorTicks(const Exchange& exchange) const { return (exchange.lineUs + tickUs_ - 1) / tickUs_ + 3; }

  mutable std::mutex mutex_;
  std::vector<Exchange> exchanges_;
  int64_t byteUs_;
  int64_t replyDelayUs_;
  int64_t requestBytes_;
  int64_t tickUs_;
};

}  // namespace krv::bench
