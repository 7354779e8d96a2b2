/*
 * Saves the reading of the unit that MonitorRead names. It adds the reading to that unit's running
 * totals, appends the formatted rows to the unit's pending text, and then tries to append all
 * pending text to the unit's file. Text that fails to write stays pending for the next reading, or
 * for the last attempt at close, until it outgrows kPendingLimit. AppendPendingRows is shared by
 * the save path and the close path.
 */
#include "app/main_window.h"
#include "datafiles/monitor_file.h"
#include "datafiles/reading_rows.h"
#include "datafiles/running_totals.h"

namespace krv {

namespace {

// Bundles six arrays of data row r for the row formatter; DataAux and the status are not part of
// it.
datafiles::ReadingData ReadingOf(const WindowState& w, size_t r) {
  return {w.DataMoves[r], w.DataCounts[r], w.DataDwell[r], w.DataLatency[r], w.DataPosition[r], w.DataRest[r]};
}

std::string UnitText(int64_t unit) { return "M" + std::to_string(unit) + ": "; }

}  // namespace

void MainWindow::SaveMonitorData() {
  try {
    const int64_t m = MonitorRead;
    if (!datafiles::IsUnitAddress(m)) {
      // Nothing of this unit's reading is known: saving another unit's row would
      // put stale data into that unit's file.
      WriteFaultLog(UnitText(m) + "Invalid Monitor");
      return;
    }
    // The reading copy sits 128 rows above the live row: unit 5 uses row 133.
    const size_t r = static_cast<size_t>(m + kReadingCopy);
    const datafiles::FileStatus status = datafiles::FileStatusOf(MonitorStatus[r]);
    // Any status other than 1 zeroes column 0 of the counts and clears the enhanced flag before
    // the totals and rows are built from them.
    if (status.status != 1) {
      DataCounts[r][0] = 0;
      EnhancedDataRcvdFlag[r] = false;
    }
    const size_t unit = static_cast<size_t>(m);
    datafiles::AddToTotals({TotalCounts[unit], TotalStatus[unit], TotalLightSensor[unit]}, DataCounts[r], status);

    const datafiles::Reading reading{
        datafiles::MakeRowHead(ReadingIndex, ReadingDateString, ReadingTimeString, status.status, m, status.light),
        ReadingOf(*this, r), m == kLightControllerAddress, EnhancedDataRcvdFlag[r]};
    WriteBuffer[unit] += datafiles::ReadingRows(reading, SaveCommandString);

    const std::string err = AppendPendingRows(m);
    if (err.empty()) {
      WriteBuffer[unit].clear();
    } else {
      WriteFaultLog(UnitText(m) + err);
      ErrorTextNext = err;
    }
    // Checked after the write attempt, so text that just failed stays pending until it grows past
    // kPendingLimit; then all of it is dropped.
    if (WriteBuffer[unit].size() > datafiles::kPendingLimit) {
      WriteBuffer[unit].clear();
      WriteFaultLog(UnitText(m) + "Write buffer reset");
    }
  } catch (...) {
    // Any exception ends the save with this one log line; the pending text keeps whatever it held
    // at that point.
    WriteFaultLog("Write Data Exception");
  }
}

std::string MainWindow::AppendPendingRows(int64_t unit) {
  if (!DataFolder) return "Unable to access data folder";
  platform::FileSystem& files = Platform().files;
  if (!files.FolderExists(*DataFolder)) {
    // A missing folder is created and then checked again. The banner text says "New data folder"
    // even when creation fails, but the caller then replaces it with the returned error.
    files.CreateFolder(*DataFolder);
    WriteFaultLog("Create data folder");
    ErrorTextNext = "New data folder";
    if (!files.FolderExists(*DataFolder)) return "Unable to create data folder";
  }
  // Synced before the rows leave the pending text; a failed write leaves the
  // file as it was, so the next attempt writes every pending row exactly once.
  const platform::Path file = *DataFolder / datafiles::MonitorFileName(unit);
  switch (files.AppendFile(file, WriteBuffer[static_cast<size_t>(unit)], true)) {
    case platform::AppendResult::Written:
      return "";
    case platform::AppendResult::NoFile:
      return "Write stream buffer";
    case platform::AppendResult::WriteFailed:
      // WriteFailed, and any result not listed, falls through to the general error text.
      break;
  }
  return "File write error";
}

}  // namespace krv
