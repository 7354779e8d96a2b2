#include "app/main_window.h"
#include "protocol/datafiles/monitor_file.h"
#include "protocol/datafiles/reading_rows.h"
#include "protocol/datafiles/running_totals.h"

namespace krv {

namespace {

// The arrays the rows are made of: none for a reply that is not good, whose
// rows carry its status and no values.
datafiles::ReadingData ReadingOf(const DecodedReply& reply, bool good) {
  if (!good) return {kNoValues, kNoValues, kNoValues, kNoValues, kNoValues, kNoValues};
  return {RowValues(reply.DataMoves),   RowValues(reply.DataCounts),   RowValues(reply.DataDwell),
          RowValues(reply.DataLatency), RowValues(reply.DataPosition), RowValues(reply.DataRest)};
}

std::string UnitText(int64_t unit) { return "M" + std::to_string(unit) + ": "; }

}  // namespace

void MainWindow::SaveMonitorData(const DecodedReply& reply) {
  try {
    const int64_t m = reply.unit;
    if (!datafiles::IsUnitAddress(m)) {
      // Nothing of this unit's reading is known: saving another unit's row would
      // put stale data into that unit's file.
      WriteFaultLog(UnitText(m) + "Invalid Monitor");
      return;
    }
    const datafiles::FileStatus status = datafiles::FileStatusOf(reply.status);
    const bool good = status.status == 1;
    if (!good) {
      // The reading's row shows no values of an earlier reply under this status.
      const auto r = static_cast<size_t>(UnitRow(m, RowCopy::Reading));
      rows.DataCounts[r][0] = 0;
      rows.EnhancedDataRcvdFlag[r] = false;
    }
    const size_t unit = static_cast<size_t>(m);
    const datafiles::ReadingData data = ReadingOf(reply, good);
    datafiles::AddToTotals(totals, m, data.counts, status);

    const datafiles::Reading reading{datafiles::MakeRowHead(schedule.ReadingIndex, schedule.ReadingDateString,
                                                            schedule.ReadingTimeString, status.status, m, status.light),
                                     data, m == kLightControllerAddress, good && reply.typedData};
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
  switch (files.AppendFile(file, dataFiles.WriteBuffer[static_cast<size_t>(unit)], true)) {
    case platform::AppendResult::Written:
      return "";
    case platform::AppendResult::NoFile:
      return "Write stream buffer";
    case platform::AppendResult::WriteFailed:
      break;
  }
  return "File write error";
}

}  // namespace krv
