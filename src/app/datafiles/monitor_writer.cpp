#include "app/main_window.h"
#include "protocol/datafiles/monitor_file.h"
#include "protocol/datafiles/reading_rows.h"
#include "protocol/datafiles/running_totals.h"

namespace krv {

namespace {

datafiles::ReadingData ReadingOf(const DataRows& rows, size_t r) {
  return {rows.DataMoves[r],   rows.DataCounts[r],   rows.DataDwell[r],
          rows.DataLatency[r], rows.DataPosition[r], rows.DataRest[r]};
}

std::string UnitText(int64_t unit) { return "M" + std::to_string(unit) + ": "; }

}  // namespace

void MainWindow::SaveMonitorData() {
  try {
    const int64_t m = schedule.MonitorRead;
    if (!datafiles::IsUnitAddress(m)) {
      // Nothing of this unit's reading is known: saving another unit's row would
      // put stale data into that unit's file.
      WriteFaultLog(UnitText(m) + "Invalid Monitor");
      return;
    }
    const size_t r = static_cast<size_t>(m + kReadingCopy);
    const datafiles::FileStatus status = datafiles::FileStatusOf(rows.MonitorStatus[r]);
    if (status.status != 1) {
      rows.DataCounts[r][0] = 0;
      rows.EnhancedDataRcvdFlag[r] = false;
    }
    const size_t unit = static_cast<size_t>(m);
    datafiles::AddToTotals(totals, m, rows.DataCounts[r], status);

    const datafiles::Reading reading{datafiles::MakeRowHead(schedule.ReadingIndex, schedule.ReadingDateString,
                                                            schedule.ReadingTimeString, status.status, m, status.light),
                                     ReadingOf(rows, r), m == kLightControllerAddress, rows.EnhancedDataRcvdFlag[r]};
    dataFiles.WriteBuffer[unit] += datafiles::ReadingRows(reading, exchange.SaveCommandString);

    const std::string err = AppendPendingRows(m);
    if (err.empty()) {
      dataFiles.WriteBuffer[unit].clear();
    } else {
      WriteFaultLog(UnitText(m) + err);
      cycle.ErrorTextNext = err;
    }
    if (dataFiles.WriteBuffer[unit].size() > datafiles::kPendingLimit) {
      dataFiles.WriteBuffer[unit].clear();
      WriteFaultLog(UnitText(m) + "Write buffer reset");
    }
  } catch (...) {
    WriteFaultLog("Write Data Exception");
  }
}

std::string MainWindow::AppendPendingRows(int64_t unit) {
  if (!dataFiles.DataFolder) return "Unable to access data folder";
  platform::FileSystem& files = Platform().files;
  if (!files.FolderExists(*dataFiles.DataFolder)) {
    files.CreateFolder(*dataFiles.DataFolder);
    WriteFaultLog("Create data folder");
    cycle.ErrorTextNext = "New data folder";
    if (!files.FolderExists(*dataFiles.DataFolder)) return "Unable to create data folder";
  }
  // Synced before the rows leave the pending text; a failed write leaves the
  // file as it was, so the next attempt writes every pending row exactly once.
  const platform::Path file = *dataFiles.DataFolder / datafiles::MonitorFileName(unit);
  if (!files.AppendFile(file, dataFiles.WriteBuffer[static_cast<size_t>(unit)], true)) return "File write error";
  return "";
}

}  // namespace krv
