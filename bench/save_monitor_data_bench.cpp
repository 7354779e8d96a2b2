/*
 * Times MainWindow::SaveMonitorData on a window whose port lists no ports and fails every
 * operation, and whose files go to a temporary folder. BenchWindow creates that folder and sets
 * the data folder and the reading's date and time before timing starts. Run raises ReadingIndex
 * before each save. One case saves a plain reply of 32 counts; the other saves a typed reply that
 * fills six arrays, with a save command string of 31 codes.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main_window.h"

namespace {

// No bus: saving a reading never touches the port.
class NoPort final : public krv::platform::SerialPort {
 public:
  std::vector<std::string> ListPorts() override { return {}; }
  bool Open(const std::string&, const krv::platform::LineSettings&) override { return false; }
  void Close() override {}
  bool IsOpen() const override { return false; }
  bool Flush() override { return false; }
  bool Write(std::string_view) override { return false; }
  bool ReadAvailable(std::string&) override { return false; }
  bool SetSpeed(int) override { return false; }
};

// A window whose data folder is a fresh temporary folder, removed afterwards.
struct BenchWindow {
  BenchWindow() {
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-bench-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so pattern then names the created folder.
    // Without a folder there is nothing to run on, hence the abort.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    window.dataFiles.DataFolder = folder / "KRVSystem3Data";
    window.schedule.ReadingDateString = "5 Mar 24";
    window.schedule.ReadingTimeString = "07:08:09";
  }
  ~BenchWindow() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  krv::platform::SystemClock clock;
  NoPort port;
  krv::platform::PosixFileSystem files;
  krv::platform::PosixShell shell;
  // Members are built in declaration order, so the services passed by reference exist before the
  // window.
  krv::MainWindow window{krv::PlatformServices{clock, port, files, shell, {folder}}};
};

// An array of n values as a reply carries it.
krv::ReplyArray Filled(int64_t n) {
  // Element 0 holds the count and elements 1..n hold the values c mod 97, so Filled(32) has 33
  // entries, the last being 32.
  krv::ReplyArray array(static_cast<size_t>(n + 1));
  array[0] = n;
  for (int64_t c = 1; c <= n; ++c) array[static_cast<size_t>(c)] = c % 97;
  return array;
}

// A good reply of monitor 7 in the reading.
krv::DecodedReply GoodReply(int64_t status) {
  return {.unit = 7, .row = krv::UnitRow(7, krv::RowCopy::Reading), .status = status, .decoded = true};
}

void Run(benchmark::State& state, BenchWindow& b, const krv::DecodedReply& reply) {
  for (auto _ : state) {
    ++b.window.schedule.ReadingIndex;
    b.window.SaveMonitorData(reply);
  }
}

void BM_SavePlainReply(benchmark::State& state) {
  BenchWindow b;
  krv::DecodedReply reply = GoodReply(1);
  reply.DataCounts = Filled(32);
  Run(state, b, reply);
}
BENCHMARK(BM_SavePlainReply);

// A reply with all sixteen block types, every code chosen: 76 rows.
void BM_SaveSixteenBlockReplyAllCodes(benchmark::State& state) {
  BenchWindow b;
  krv::DecodedReply reply = GoodReply(4);
  reply.typedData = true;
  reply.DataMoves = Filled(512);
  reply.DataCounts = Filled(128);
  reply.DataDwell = Filled(128);
  reply.DataLatency = Filled(512);
  reply.DataRest = Filled(32);
  reply.DataPosition = Filled(32);
  b.window.exchange.SaveCommandString =
      "MT M12 M34 M1 M2 M3 M4 MBOE CT C12 C34 C1 C2 C3 C4 CBOE D12 D34 D1 D2 D3 D4 "
      "L12 L34 L1 L2 L3 L4 LBOE Rt Pn";
  Run(state, b, reply);
}
BENCHMARK(BM_SaveSixteenBlockReplyAllCodes);

}  // namespace
