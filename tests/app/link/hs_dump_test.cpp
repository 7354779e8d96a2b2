/*
 * Tests the high-speed dump path of the receiver on a fake port. The dump request to monitor 3 is
 * sent in the AwaitEcho phase. After its echo the link moves to 9600 baud and the receiver steps
 * through the Header, Samples and Off phases. Each receiver call reads at most one queued string.
 * The tests check plot pixels, value labels, the canvas's invalid areas and the port state after
 * each step. The fixture's helpers build on each other in a fixed order: SendDump, then StartDump
 * adds the echo and the two silent calls, and StartPlotting adds the header and a first sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "protocol/link/frames.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/controls.h"
#include "ui/desktop.h"

namespace krv {
namespace {

using link::AddressByte;
using link::Request;
using link::RequestBody;
using testing::Hex;

constexpr ui::Color kWhite = 0xFFFFFF;
// Trace colours as the pixel checks find them: orange for the flag trace, black for A, red for B
// and blue for C.
constexpr ui::Color kOrange = 0xFF7D00;
constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kRed = 0xFF0000;
constexpr ui::Color kBlue = 0x0000FF;
// Height of every invalid rectangle the canvas reports after samples are drawn.
constexpr int kCanvasHeight = 549;

// Flag set, A = 16, B = 32, C = 48: y 529, 484, 468 and 452 at offset 500.
const std::string kSampleHigh = Hex("40 10 20 30");
// Flag clear, A = 511, B = 256, C = 257: y 20, -11, 244 and 243.
const std::string kSampleLow = Hex("15 FF 00 01");

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& sample, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += sample;
  return bytes;
}

// A started window polling monitor 3 with "Dump" chosen, on a port that is open.
class DumpTest : public ::testing::Test {
 protected:
  // The port is opened on the fake directly, so the first send writes at once. StateReturn is
  // where an ended exchange leaves the cycle. TicksEntry minus SerialPortTicks is 4000, which is
  // more than 600, so a link that dies also asks for a rescan.
  void SetUp() override {
    port.ports = {"SLAB_USBtoUART"};
    w.Event_Open();
    w.Ui().SetDesktop(desktop);
    w.settings.CommPort = "ZentravikHOBX";
    ASSERT_TRUE(port.Open("SLAB_USBtoUART", {}));
    w.exchange.SerialPortOpen = true;
    w.cycle.StateReturn = AcquisitionState::SaveData;
    w.schedule.MonitorRead = 3;
    w.cycle.TicksEntry = 5000;
    w.exchange.SerialPortTicks = 1000;
    // Index 3 picks the dump entry; every ended or failed dump puts the menu back to "Counts".
    DataMenu().SetListIndex(3);
  }

  ui::PopupMenu& DataMenu() { return w.Get<ui::PopupMenu>("DataSelectMenu"); }
  const ui::Picture& Picture() { return *w.exchange.PlotPicture; }
  PlotWindow& Plot() { return *w.PlotWindowInstance(); }

  void SendDump() {
    // The phase must be AwaitEcho before the send so that the receiver treats the echo as the dump
    // command's and switches speed on it.
    w.exchange.HSDumpMode = DumpPhase::AwaitEcho;
    w.KRVxmt(AddressByte(3), RequestBody(Request::Dump, 4));
  }
  // One receiver call whose read brings these bytes (none: a silent call).
  void Call(const std::string& bytes = {}) {
    // An empty string is never queued, so the call's read finds nothing and counts as silent.
    if (!bytes.empty()) port.reads.push_back(bytes);
    w.tsWaitforData();
  }
  void SilentCalls(int count) {
    for (int i = 0; i < count; ++i) Call();
  }
  // The echo, the two silent calls that complete it and the speed switch.
  void StartDump(const std::string& afterEcho = {}) {
    SendDump();
    // XmtString holds exactly what KRVxmt wrote, so echoing it back always matches.
    Call(w.exchange.XmtString + afterEcho);
    SilentCalls(2);
    ASSERT_EQ(w.exchange.HSDumpMode, DumpPhase::Header);
  }
  // A dump past its header; the first sample waits in the buffer.
  void StartPlotting(const std::string& firstSample) {
    StartDump();
    // Three header bytes plus four sample bytes make seven, more than three, so this call drops
    // the header and enters Samples without drawing.
    Call(Hex("5A 04 00") + firstSample);
    ASSERT_EQ(w.exchange.HSDumpMode, DumpPhase::Samples);
  }

  testing::WindowFixture f;
  testing::FakeSerialPort& port = f.port;
  MainWindow& w = *f.window;
  ui::MemoryDesktop desktop;
};

// afterEcho arrives in the same read as the echo; status is what the row shows once the dump ends.
struct EndCase {
  const char* name;
  std::string afterEcho;
  int64_t status;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class DumpEndTest : public DumpTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DumpEndTest, GoodEchoSwitchesTo9600AndSilenceEndsTheDumpBackAt1200) {
  SendDump();
  Call(w.exchange.XmtString + GetParam().afterEcho);
  SilentCalls(2);
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Header);
  EXPECT_EQ(port.line.baud, 9600);
  EXPECT_TRUE(port.open);
  EXPECT_TRUE(w.exchange.SerialPortOpen);
  EXPECT_EQ(w.exchange.RcvString, GetParam().afterEcho);
  // The dump waits for 20 silent calls, where an ordinary send waits for 6, which gives the slower
  // stream room.
  EXPECT_EQ(w.exchange.RcvWaitCount, 20);
  EXPECT_EQ(w.cycle.State, AcquisitionState::WaitforData);

  // Twenty silent calls only count the wait down; the 21st ends the exchange.
  SilentCalls(20);
  EXPECT_EQ(w.cycle.State, AcquisitionState::WaitforData);
  Call();
  EXPECT_EQ(w.cycle.State, AcquisitionState::SaveData);
  // With nothing after the echo the row reads NoConnection; leftover header bytes make it
  // EchoMismatch.
  EXPECT_EQ(w.rows.MonitorStatus[3], GetParam().status);
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Off);
  EXPECT_EQ(DataMenu().Text(), "Counts");
  EXPECT_FALSE(port.open);
  EXPECT_FALSE(w.exchange.SerialPortOpen);
  EXPECT_TRUE(w.exchange.SerialPortChange);

  // The rescan reopens the port back at 1200 baud.
  w.tsPortReset();
  EXPECT_TRUE(port.open);
  EXPECT_EQ(port.line.baud, 1200);
}

INSTANTIATE_TEST_SUITE_P(Ends, DumpEndTest,
                         ::testing::Values(EndCase{"NothingAfterTheEcho", "", StatusNoConnection},
                                           EndCase{"HeaderBytesLeft", Hex("5A 04"), StatusEchoMismatch}),
                         krv::testing::ParamName());

TEST_F(DumpTest, FailedEchoOfTheDumpCommandEndsItWithoutASpeedSwitch) {
  SendDump();
  std::string echo = w.exchange.XmtString;
  // Changing one byte of the echo makes it mismatch, so the speed never changes and the port is
  // closed at 1200.
  echo[2] = '\x81';
  Call(echo);
  SilentCalls(2);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusEchoMismatch);
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Off);
  EXPECT_EQ(DataMenu().Text(), "Counts");
  EXPECT_EQ(port.line.baud, 1200);
  EXPECT_FALSE(port.open);
  EXPECT_EQ(w.cycle.State, AcquisitionState::SaveData);
}

TEST_F(DumpTest, PortThatFailsToReopenEndsTheDumpAtTheTwentyFirstSilentCall) {
  // The reopen at 9600 fails, yet the dump still waits for its 20 silent calls before it ends with
  // NoConnection.
  port.refuseOpen = true;
  StartDump();
  EXPECT_FALSE(w.exchange.SerialPortOpen);
  SilentCalls(20);
  EXPECT_EQ(w.cycle.State, AcquisitionState::WaitforData);
  Call();
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusNoConnection);
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Off);
}

// Header bytes pile up while three or fewer have come. The call that brings more than three drops
// the first three and shows the plot window, but it draws nothing. Seven bytes then remain: one
// sample and three bytes of the next. One more byte completes the second sample, so both are drawn
// and the buffer is left empty.
TEST_F(DumpTest, HeaderIsDroppedOnceMoreThanThreeBytesHaveCome) {
  StartDump();
  Call(Hex("5A 04 00"));
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Header);
  EXPECT_EQ(w.PlotWindowInstance(), nullptr);
  Call(kSampleHigh + Hex("40 10 20"));
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Samples);
  EXPECT_EQ(w.exchange.RcvString, kSampleHigh + Hex("40 10 20"));
  ASSERT_NE(w.PlotWindowInstance(), nullptr);
  EXPECT_NE(std::find(desktop.shown.begin(), desktop.shown.end(), &Plot().Ui()), desktop.shown.end());
  EXPECT_EQ(w.exchange.Receiver.Xplot, 0);

  Call(Hex("30"));
  EXPECT_EQ(w.exchange.Receiver.Xplot, 2);
  EXPECT_EQ(w.exchange.RcvString, "");
  EXPECT_EQ(w.cycle.State, AcquisitionState::WaitforData);
  EXPECT_EQ(w.exchange.RcvWaitCount, 1);
}

// At offset 500 the flag's line runs from y 529 at x = 2 to y 20 at x = 3. A's line runs from 484
// to -11 and rises at x = 3 past y 20, which is why that pixel is black and not orange.
TEST_F(DumpTest, SamplesAreDrawnAsFourColouredTracesWithTheirValuesShown) {
  StartPlotting(kSampleHigh);
  Call(kSampleLow);

  // The first sample after start draws from y = 0 at x = 1 to its y at x = 2.
  EXPECT_EQ(Picture().Pixel(1, 0), kBlue);  // the last trace drawn from (1, 0)
  EXPECT_EQ(Picture().Pixel(2, 529), kOrange);
  EXPECT_EQ(Picture().Pixel(2, 484), kBlack);
  EXPECT_EQ(Picture().Pixel(2, 468), kRed);
  EXPECT_EQ(Picture().Pixel(2, 452), kBlue);
  // The second runs from there to x = 3; each line steps right halfway up, and
  // later traces cover earlier ones where they cross.
  EXPECT_EQ(Picture().Pixel(2, 500), kOrange);
  EXPECT_EQ(Picture().Pixel(3, 20), kBlack);
  EXPECT_EQ(Picture().Pixel(3, 0), kBlack);  // its y is -11, off the top
  EXPECT_EQ(Picture().Pixel(3, 352), kRed);
  EXPECT_EQ(Picture().Pixel(3, 243), kBlue);
  EXPECT_EQ(Picture().Pixel(4, 100), kWhite);
  // The unclipped y is kept, so the next line starts from -11 and not from 0.
  EXPECT_EQ(w.exchange.Receiver.Yplot[2], -11);

  EXPECT_EQ(Plot().PlotDataLabel(1).Text(), "511");
  EXPECT_EQ(Plot().PlotDataLabel(2).Text(), "256");
  EXPECT_EQ(Plot().PlotDataLabel(3).Text(), "257");
  // The rectangle starts at the sweep's starting x. Its third value grows by one for each sample:
  // 21 here for two samples, and 22 in the shift test for three.
  EXPECT_EQ(Plot().PlotCanvas().TakeInvalidAreas(), (std::vector<ui::Rect>{{1, 0, 21, kCanvasHeight}}));
}

// While shift is held, samples still reach the picture but nothing is invalidated. The next call's
// area starts at x = 3, where that call began, and not at the shifted samples.
TEST_F(DumpTest, ShiftHeldDrawsIntoThePictureWithoutAskingForARepaint) {
  StartPlotting(kSampleHigh);
  desktop.shift = true;
  Call(kSampleHigh);
  EXPECT_EQ(Picture().Pixel(2, 484), kBlack);
  EXPECT_EQ(Plot().PlotCanvas().TakeInvalidAreas(), std::vector<ui::Rect>{});
  desktop.shift = false;
  Call(Repeat(kSampleLow, 3));
  EXPECT_EQ(Plot().PlotCanvas().TakeInvalidAreas(), (std::vector<ui::Rect>{{3, 0, 22, kCanvasHeight}}));
}

TEST_F(DumpTest, SweepStopsAtTheRightEdgeAndWrapsClearingAStripAhead) {
  StartPlotting(kSampleHigh);
  // 1008 pixels wide: x = 1 to 1009, then the call stops with a sample left.
  Call(Repeat(kSampleHigh, 1009));
  // Reaching the right edge puts Xplot back to 0 and ends the call's drawing. One whole sample,
  // four bytes, stays buffered for the next call.
  EXPECT_EQ(w.exchange.Receiver.Xplot, 0);
  EXPECT_EQ(w.exchange.RcvString.size(), 4u);
  EXPECT_EQ(Picture().Pixel(1009, 484), kBlack);
  EXPECT_EQ(Picture().Pixel(1010, 484), kBlack);
  EXPECT_EQ(Picture().Pixel(20, 484), kBlack);

  // The held sample and the new one make the first two of the new sweep.
  Call(kSampleLow);
  EXPECT_EQ(w.exchange.Receiver.Xplot, 2);
  // The strip x = 1 to 31 was cleared ahead of the two new samples.
  EXPECT_EQ(Picture().Pixel(20, 484), kWhite);
  EXPECT_EQ(Picture().Pixel(31, 484), kWhite);
  EXPECT_EQ(Picture().Pixel(32, 484), kBlack);
  // The first sample of the new sweep goes from the last y of the old one.
  EXPECT_EQ(Picture().Pixel(1, 484), kBlack);
  EXPECT_EQ(Picture().Pixel(2, 484), kBlack);
  EXPECT_EQ(Picture().Pixel(3, 352), kRed);
}

TEST_F(DumpTest, OffsetAppliesToTheSamplesDrawnAfterIt) {
  StartPlotting(kSampleHigh);
  Call(kSampleHigh);
  ui::Label& offset = Plot().OffsetLabel();
  // A press in the offset label's lower half raises the offset by 100, here from 500 to 600.
  Plot().Ui().Press(offset.Left() + 5, offset.Top() + 15);
  EXPECT_EQ(offset.Text(), "600  Offset");
  Call(kSampleHigh);
  // y is the offset minus the value: 600 - 16 = 584 for A, and 600 - 48 = 552 for C.
  EXPECT_EQ(Picture().Pixel(4, 584), kBlack);
  EXPECT_EQ(Picture().Pixel(4, 552), kBlue);
}

// Each call appends one line that lists the whole buffer in decimal before the call handles it.
// The second call still reads Dump2 and lists the header bytes, 90 4 0 64 16. Only the third call,
// in the sample phase, reads Dump3 and lists just the bytes after the header.
TEST_F(DumpTest, TraceListsEveryBufferedByteOncePerCall) {
  StartDump(Hex("5A"));
  w.cycle.DebugString = "trace\r\n";
  Call(Hex("04"));
  Call(Hex("00 40 10"));
  Call(Hex("20 30 15"));
  EXPECT_EQ(w.cycle.DebugString,
            "trace\r\n"
            "HS Dump2 90 4 \r\n"
            "HS Dump2 90 4 0 64 16 \r\n"
            "HS Dump3 64 16 32 48 21 \r\n");
}

}  // namespace
}  // namespace krv
