// Feeds arbitrary bytes to the reply path: the receiver as the timer drives it
// (echo check, frame check, decoding into the data rows), and the decoder alone.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "protocol/link/frames.h"
#include "protocol/link/reply_decoder.h"
#include "protocol/link/status_codes.h"
#include "support/fake_clock.h"
#include "support/fake_serial_port.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"

namespace krv {
namespace {

// Aborts so that the fuzzing engine reports the current input as a crash; every check below ends
// here.
void Fail(const char* what) {
  std::fprintf(stderr, "reply path: %s\n", what);
  std::abort();
}

// How the first three input bytes shape the exchange.
struct Shape {
  // Each bit switches one option below; bit 7 also replaces the unit with the light controller's
  // address.
  uint8_t flags;
  int64_t unit;      // 1..120, or the light controller
  size_t chunk;      // bytes per read, 1..16
  bool echo() const { return flags & 0x01; }
  bool header() const { return flags & 0x02; }
  bool checksum() const { return flags & 0x04; }
  bool collecting() const { return flags & 0x08; }
  bool enhanced() const { return flags & 0x10; }
  bool trace() const { return flags & 0x20; }
  bool readFails() const { return flags & 0x40; }
  bool lightController() const { return flags & 0x80; }
};

struct Bench {
  testing::FakeClock clock;
  testing::FakeSerialPort port;
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  MainWindow window{PlatformServices{clock, port, files, shell, {}}};
  std::unique_ptr<DataRows> decoded = std::make_unique<DataRows>();
};

Bench& TheBench() {
  // Built once and never deleted, so all inputs share one window and one decoded store. State left
  // by one input carries into the next.
  static Bench* bench = new Bench;
  return *bench;
}

bool KnownStatus(int64_t status) {
  // Accepts the three good codes and two inclusive ranges of named statuses; anything else counts
  // as unknown.
  return status == StatusGood || status == StatusGoodLightOff || status == StatusGoodLightOn ||
         (status >= StatusOnlyCodeBase && status <= StatusOnlyOther) ||
         (status >= StatusBadLength && status <= StatusBadChecksum);
}

// Calls check(array) for every data array a reply may fill.
template <typename Check>
void ForEachArray(const DataRows& state, Check check) {
  check(state.DataCounts);
  check(state.DataMoves);
  check(state.DataLatency);
  check(state.DataDwell);
  check(state.DataRest);
  check(state.DataPosition);
}

void CheckCounts(const DataRows& state, size_t row) {
  ForEachArray(state, [row](const auto& data) {
    // Element 0 is the row's value count, so it must lie in 0..size-1; a row of 33 entries allows
    // at most 32.
    if (data[row][0] < 0 || data[row][0] >= static_cast<int64_t>(data[row].size())) Fail("value count out of its row");
  });
}

// The decoder alone: only the asked row changes, and its counts fit their arrays.
void DecodeAlone(DataRows& state, std::string_view payload) {
  constexpr size_t kRow = 130;
  // The reply is decoded for unit 2 into row 130 of a store that only this function uses, so rows
  // 129 and 131 must stay zero across every input ever fed.
  StoreReply(state, link::DecodeReply(2, kRow, payload));
  CheckCounts(state, kRow);
  if (!KnownStatus(state.MonitorStatus[kRow])) Fail("decoder gave an unknown status");
  for (const size_t row : {kRow - 1, kRow + 1}) {
    ForEachArray(state, [row](const auto& data) {
      for (const int64_t v : data[row]) {
        if (v != 0) Fail("decoder wrote outside its row");
      }
    });
    if (state.MonitorStatus[row] != 0 || state.EnhancedDataRcvdFlag[row]) Fail("decoder wrote another row's status");
  }
}

// The bytes the port delivers: optionally the echo, the frame header and a
// checksum that fits, so that the fuzzer reaches the decoder through the receiver.
std::string Arrival(const Shape& shape, const std::string& request, std::string_view body) {
  std::string frame;
  if (shape.header()) {
    frame.push_back(static_cast<char>(link::FrameStartByte));
    // The address byte is the unit plus 128, so unit 81 gives 209.
    frame.push_back(static_cast<char>(shape.unit + 128));
  }
  frame.append(body);
  // Computed over the header and body just built, so the receiver's checksum test can pass.
  if (shape.checksum()) frame.push_back(static_cast<char>(link::FrameChecksum(frame)));
  return (shape.echo() ? request : std::string()) + frame;
}

void ThroughReceiver(Bench& bench, const Shape& shape, std::string_view body) {
  MainWindow& w = bench.window;
  // The bench is shared across inputs, so the window and port state is set afresh here before each
  // exchange.
  w.exchange.SerialPortOpen = true;
  w.exchange.SerialPortChange = false;
  w.schedule.CollectingData = shape.collecting();
  w.exchange.EnhancedActive = shape.enhanced();
  w.cycle.DebugString = shape.trace() ? "x" : "";
  w.schedule.MonitorRead = shape.unit;
  w.cycle.StateReturn = AcquisitionState::SaveData;
  bench.port.ports = {"SLAB_USBtoUART"};
  bench.port.open = true;
  bench.port.failIo = false;
  bench.port.reads.clear();

  const link::Request request = shape.unit == kLightControllerAddress ? link::Request::LightStatus
                                : shape.enhanced()                    ? link::Request::ReadBinEnhanced
                                                                      : link::Request::ReadBin;
  // Must run before Arrival, which copies the request stored in XmtString as the echo.
  w.KRVxmt(link::AddressByte(shape.unit), link::RequestBody(request));
  const std::string arrival = Arrival(shape, w.exchange.XmtString, body);
  // Splits the arrival into reads of chunk bytes, so 20 bytes with a chunk of 6 give reads of 6,
  // 6, 6 and 2.
  for (size_t at = 0; at < arrival.size(); at += shape.chunk) bench.port.reads.push_back(arrival.substr(at, shape.chunk));

  // The queued reads plus 16 spare calls bound the loop, so a stuck receiver cannot hang the
  // fuzzer.
  const size_t bound = bench.port.reads.size() + 16;
  for (size_t call = 0; call < bound && w.cycle.State == AcquisitionState::WaitforData; ++call) {
    // With readFails set, port I/O starts failing once every queued read is used, which drives the
    // receiver's failure path.
    if (shape.readFails() && bench.port.reads.empty()) bench.port.failIo = true;
    w.tsWaitforData();
  }
  if (w.cycle.State != AcquisitionState::SaveData) Fail("the exchange did not end");
  const auto row = static_cast<size_t>(shape.unit + (shape.collecting() ? kReadingCopy : 0));
  if (!KnownStatus(w.rows.MonitorStatus[row])) Fail("receiver gave an unknown status");
  CheckCounts(w.rows, row);
}

}  // namespace
}  // namespace krv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace krv;
  // The first three bytes are the shape, so shorter inputs are skipped.
  if (size < 3) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + 3, size - 3);
  Bench& bench = TheBench();
  DecodeAlone(*bench.decoded, body);
  // The unit is 1 + byte 1 mod 120 unless bit 7 is set, and the chunk is 1 + byte 2 mod 16. Bytes
  // 200 and 17 give unit 81 and chunk 2.
  const Shape shape{
      .flags = data[0],
      .unit = (data[0] & 0x80) ? kLightControllerAddress : 1 + data[1] % 120,
      .chunk = 1 + data[2] % 16u,
  };
  ThroughReceiver(bench, shape, body);
  return 0;
}
