/*
 * Appends time-stamped messages to the fault log in the application folder. The first 1000
 * messages are written, the next is replaced by the end-of-log marker, and later ones are dropped.
 */
#include <algorithm>

#include "app/main_window.h"
#include "protocol/time/time_text.h"

namespace krv {

namespace {
constexpr int64_t kMaxMessages = 1000;
constexpr const char* kFaultLogName = "KRVSystem3Log.txt";
constexpr const char* kEndOfLog = "*** End of Log ***";
}  // namespace

void MainWindow::WriteFaultLog(const std::string& message) {
  if (cycle.FaultLogCount > kMaxMessages) return;
  const std::string text = cycle.FaultLogCount < kMaxMessages ? message : kEndOfLog;
  ++cycle.FaultLogCount;
  std::string stamp = Seconds2String(GetTime());
  std::replace(stamp.begin(), stamp.end(), ',', ' ');
  // The count advances before this check, so the cap holds even when no folder exists and nothing
  // is written.
  if (platform_.appFolder.path.empty()) return;
  const platform::Path file = platform_.appFolder.path / kFaultLogName;
  if (platform_.files.AppendFile(file, stamp + text + "\r\n", false) != platform::AppendResult::Written) {
    // Logging stops for the run: the log cannot report its own failure.
    cycle.FaultLogCount = kMaxMessages + 1;
  }
}

}  // namespace krv
