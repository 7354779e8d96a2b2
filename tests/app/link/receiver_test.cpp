/*
 * Tests KRVxmt and the receiver step tsWaitforData. A send writes the frame, clears RcvString,
 * arms a wait of six silent calls and enters WaitforData. Each receiver call reads once and
 * appends what came. After bytes have arrived, two silent calls in a row end the exchange. The
 * reply is then validated into the row's MonitorStatus and DataCounts, and the cycle moves to
 * StateReturn. A bad echo closes the port. Silence closes it too, and asks for a rescan only when
 * the last open was more than 600 ticks before the exchange.
 */
#include <gtest/gtest.h>

#include "protocol/link/frames.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

using link::AddressByte;
using link::Request;
using link::RequestBody;
using testing::Hex;

// The frame that a ReadBin request to monitor 3 writes, fed back as its echo.
const std::string kReadBin3 = Hex("55 03 B0 F7");
// A good counts reply of monitor 3: status byte 00, counts 1..32.
std::string CountsReplyOf3() {
  std::string frame = Hex("55 83 00");
  // Each count is two bytes, a zero and then k.
  for (int k = 1; k <= 32; ++k) frame += std::string{'\0', static_cast<char>(k)};
  // The checksum covers every byte before it.
  frame.push_back(static_cast<char>(link::FrameChecksum(frame)));
  return frame;
}

class ReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port.ports = {"SLAB_USBtoUART"};
    ASSERT_TRUE(port.Open("SLAB_USBtoUART", {}));
    w.exchange.SerialPortOpen = true;
    w.cycle.StateReturn = AcquisitionState::SaveData;
    w.schedule.MonitorRead = 3;
    w.cycle.TicksEntry = 5000;
    w.exchange.SerialPortTicks = 1000;
  }
  void Send(int64_t address, const std::string& body) { w.KRVxmt(AddressByte(address), body); }
  void ReadBin3() { Send(3, RequestBody(Request::ReadBin)); }
  // Calls the receiver once per tick until the exchange ends; gives the number of calls.
  int Complete(int limit = 100) {
    for (int calls = 1; calls <= limit; ++calls) {
      w.tsWaitforData();
      if (w.cycle.State != AcquisitionState::WaitforData) return calls;
    }
    return -1;
  }

  testing::WindowFixture f;
  testing::FakeSerialPort& port = f.port;
  MainWindow& w = *f.window;
};

TEST_F(ReceiverTest, SendWritesTheFrameAndStartsTheWait) {
  w.exchange.RcvString = "old";
  ReadBin3();
  EXPECT_EQ(port.written, kReadBin3);
  EXPECT_EQ(w.exchange.XmtString, kReadBin3);
  EXPECT_EQ(w.exchange.RcvString, "");
  // Six silent calls are allowed before giving up, so the seventh ends it.
  EXPECT_EQ(w.exchange.RcvWaitCount, 6);
  EXPECT_EQ(w.cycle.State, AcquisitionState::WaitforData);
}

TEST_F(ReceiverTest, SendOnAClosedPortWritesNothingAndEndsWithNoConnection) {
  port.Close();
  w.exchange.SerialPortOpen = false;
  w.exchange.RcvString = "old";
  ReadBin3();
  EXPECT_EQ(port.written, "");
  EXPECT_EQ(w.exchange.XmtString, kReadBin3);
  EXPECT_EQ(w.exchange.RcvString, "");
  EXPECT_EQ(w.exchange.RcvWaitCount, 6);
  // A closed port reads nothing, so the exchange ends like silence, on the seventh call.
  EXPECT_EQ(Complete(), 7);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusNoConnection);
  EXPECT_EQ(w.cycle.State, AcquisitionState::SaveData);
}

TEST_F(ReceiverTest, NothingReceivedClosesThePortOnTheSeventhCall) {
  ReadBin3();
  EXPECT_EQ(Complete(), 7);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusNoConnection);
  EXPECT_FALSE(port.open);
  EXPECT_FALSE(w.exchange.SerialPortOpen);
  EXPECT_TRUE(w.exchange.SerialPortChange);
}

// The gap is TicksEntry minus SerialPortTicks. Only a gap of more than 600 either way asks for a
// rescan: 601 and -601 do, while 600, -600 and 0 do not.
TEST_F(ReceiverTest, RescanIsAskedForOnlyAfterMoreThan600Ticks) {
  const std::pair<int64_t, bool> cases[] = {{600, false}, {601, true}, {-600, false}, {-601, true}, {0, false}};
  for (const auto& [since, asked] : cases) {
    w.exchange.SerialPortChange = false;
    w.exchange.SerialPortTicks = w.cycle.TicksEntry - since;
    ReadBin3();
    Complete();
    EXPECT_EQ(w.exchange.SerialPortChange, asked) << since;
    EXPECT_EQ(w.rows.MonitorStatus[3], StatusNoConnection);
  }
}

// Silence before the echo, or a single silent call mid-reply, does not end the exchange. Seven
// reads plus two closing silent calls make nine.
TEST_F(ReceiverTest, ReplyIsGatheredUntilTwoSilentCalls) {
  const std::string reply = CountsReplyOf3();
  ReadBin3();
  // Silent, echo, silent, part, part, silent, rest: one reply; then two silent calls.
  port.reads = {"", kReadBin3, "", reply.substr(0, 10), reply.substr(10, 20), "", reply.substr(30)};
  EXPECT_EQ(Complete(), 9);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusGood);
  // Index 0 holds the number of values, here 32; indexes 1 to 32 hold the values, so index 32 is
  // 32.
  EXPECT_EQ(w.rows.DataCounts[3][0], 32);
  EXPECT_EQ(w.rows.DataCounts[3][32], 32);
  EXPECT_EQ(w.exchange.RcvString, reply);
  EXPECT_TRUE(port.open);
}

// While collecting data the status goes to the row offset by kReadingCopy, and the plain row stays
// None. One read carrying everything plus two silent calls make three calls.
TEST_F(ReceiverTest, ReadingIsReportedInTheReadingCopyRow) {
  w.schedule.CollectingData = true;
  ReadBin3();
  port.reads = {kReadBin3 + CountsReplyOf3()};
  EXPECT_EQ(Complete(), 3);
  EXPECT_EQ(w.rows.MonitorStatus[3 + kReadingCopy], StatusGood);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusNone);
}

struct OutcomeCase {
  const char* what;
  std::string received;  // after the send, in one read
  int64_t status;
  bool portOpen;
};

// Only a bad echo closes the port. A frame one byte too long, or only two bytes long, fails as a
// bad checksum. An echo alone, or one byte after it, is NoResponse.
TEST_F(ReceiverTest, EveryOutcomeHasItsStatus) {
  const std::string good = CountsReplyOf3();
  std::string badStart = good, badAddress = good, badSum = good;
  badStart[0] = 0x54;
  badAddress[1] = static_cast<char>(0x84);
  badSum.back() ^= 1;
  std::string wrongEcho = kReadBin3;
  wrongEcho[2] = static_cast<char>(0xB1);
  const OutcomeCase cases[] = {
      {"good counts", kReadBin3 + good, StatusGood, true},
      {"power-on reset", kReadBin3 + Hex("55 83 F1 36"), StatusPowerOnReset, true},
      {"echo only", kReadBin3, StatusNoResponse, true},
      {"one byte after the echo", kReadBin3 + Hex("55"), StatusNoResponse, true},
      {"wrong start", kReadBin3 + badStart, StatusBadStart, true},
      {"wrong address", kReadBin3 + badAddress, StatusBadAddress, true},
      {"bad checksum", kReadBin3 + badSum, StatusBadChecksum, true},
      {"one byte too many", kReadBin3 + good + Hex("01"), StatusBadChecksum, true},
      {"two-byte frame", kReadBin3 + Hex("55 83"), StatusBadChecksum, true},
      {"bad length", kReadBin3 + Hex("55 83 00 00 00 27"), StatusBadLength, true},
      {"echo with a wrong byte", wrongEcho + good, StatusEchoMismatch, false},
      {"echo cut short", kReadBin3.substr(0, 3), StatusEchoMismatch, false},
  };
  for (const OutcomeCase& c : cases) {
    // SetUp reopens the port, which an echo mismatch in the previous case closed.
    SetUp();
    ReadBin3();
    port.reads = {c.received};
    EXPECT_EQ(Complete(), 3) << c.what;
    EXPECT_EQ(w.rows.MonitorStatus[3], c.status) << c.what;
    EXPECT_EQ(w.exchange.SerialPortOpen, c.portOpen) << c.what;
    EXPECT_EQ(port.open, c.portOpen) << c.what;
    EXPECT_EQ(w.cycle.State, AcquisitionState::SaveData) << c.what;
  }
}

// A failed reply changes only the status, so the counts and the flag from the earlier good reply
// stay.
TEST_F(ReceiverTest, FailedValidationKeepsTheRowsValues) {
  ReadBin3();
  port.reads = {kReadBin3 + CountsReplyOf3()};
  Complete();
  w.rows.EnhancedDataRcvdFlag[3] = true;
  ReadBin3();
  port.reads = {kReadBin3 + Hex("55 84 00 00")};
  Complete();
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusBadAddress);
  EXPECT_EQ(w.rows.DataCounts[3][0], 32);
  EXPECT_TRUE(w.rows.EnhancedDataRcvdFlag[3]);
}

// For these requests no reply is decoded, so even a power-on reset frame after the echo leaves the
// row alone. An echo missing its first byte still sets EchoMismatch and closes the port.
TEST_F(ReceiverTest, UndecodedRequestsLeaveNoStatusUnlessTheEchoFails) {
  struct Case {
    const char* what;
    int64_t address;
    std::string body;
    int64_t monitorRead;
  };
  const Case cases[] = {
      {"bin start", 127, RequestBody(Request::BinStart), 3},
      {"tap to all", 127, RequestBody(Request::Tap, 4), 3},
      {"outlet switch while a monitor is read", 125, RequestBody(Request::OutletSwitch, 0, std::string(6, '\xFF')), 3},
  };
  for (const Case& c : cases) {
    SetUp();
    // 77 marks the row, so an unchanged row still reads 77 afterwards.
    w.rows.MonitorStatus[c.monitorRead] = 77;
    w.schedule.MonitorRead = c.monitorRead;
    Send(c.address, c.body);
    port.reads = {w.exchange.XmtString + Hex("55 83 F1 36")};
    Complete();
    EXPECT_EQ(w.rows.MonitorStatus[c.monitorRead], 77) << c.what;
    EXPECT_TRUE(w.exchange.SerialPortOpen) << c.what;

    Send(c.address, c.body);
    port.reads = {w.exchange.XmtString.substr(1)};
    Complete();
    EXPECT_EQ(w.rows.MonitorStatus[c.monitorRead], StatusEchoMismatch) << c.what;
    EXPECT_FALSE(w.exchange.SerialPortOpen) << c.what;
  }
}

// An echo alone after a tap to one monitor ends as NoResponse.
TEST_F(ReceiverTest, TapToOneMonitorEndsWithNoResponse) {
  w.schedule.TapNow = 3;
  w.settings.TapCount = 2;
  w.GoTap();
  port.reads = {Hex("55 03 22 85")};
  Complete();
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusNoResponse);
}

// A status read of the controller at 0x7D counts only a reply from 0xFD. Its one data byte 05
// gives a value count of 1 at index 0 and the value 5 at index 1. A reply from 0x81 is a bad
// address.
TEST_F(ReceiverTest, LightControllerReplyNeedsItsOwnAddress) {
  w.schedule.MonitorRead = kLightControllerAddress;
  w.schedule.CollectingData = true;
  const std::string status = Hex("55 7D 0F 1E");
  Send(125, RequestBody(Request::LightStatus));
  port.reads = {status + Hex("55 FD 00 05") + std::string(1, static_cast<char>(link::FrameChecksum(Hex("55 FD 00 05"))))};
  Complete();
  EXPECT_EQ(w.rows.MonitorStatus[253], StatusGood);
  EXPECT_EQ(w.rows.DataCounts[253][0], 1);
  EXPECT_EQ(w.rows.DataCounts[253][1], 5);

  Send(125, RequestBody(Request::LightStatus));
  port.reads = {status + Hex("55 81 F1 38")};
  Complete();
  EXPECT_EQ(w.rows.MonitorStatus[253], StatusBadAddress);
}

// Each direction adds a line of decimal bytes, each followed by a space, and the lines are
// appended to the existing text. With nothing received, the Rcv line is empty. A status byte of F1
// gives PowerOnReset, as it does for monitor 3.
TEST_F(ReceiverTest, TraceLinesListBothDirections) {
  w.cycle.DebugString = "Debug log (ticks/state)\r\n";
  w.schedule.MonitorRead = 1;
  Send(1, RequestBody(Request::ReadBin));
  port.reads = {Hex("55 01 B0 F9 55 81 F1 38")};
  Complete();
  EXPECT_EQ(w.cycle.DebugString,
            "Debug log (ticks/state)\r\nXmt: 85 1 176 249 \r\nRcv: 85 1 176 249 85 129 241 56 \r\n");
  EXPECT_EQ(w.rows.MonitorStatus[1], StatusPowerOnReset);

  w.cycle.DebugString = "x";
  Send(127, RequestBody(Request::BinStart));
  Complete();
  EXPECT_EQ(w.cycle.DebugString, "xXmt: 85 127 160 139 \r\nRcv: \r\n");
}

// For the flush case the failure is set only during the send; in every case all reads fail after
// that. A failed flush leaves the full seven-call wait. A read that fails before anything came
// ends at once, and one that fails after part of the reply ends as EchoMismatch. Every case closes
// the port and asks for a rescan.
TEST_F(ReceiverTest, PortFailingMidExchangeIsALinkFailure) {
  struct Case {
    const char* what;
    bool failFlush;
    std::string before;  // arrives before the read fails
    int64_t status;
    int calls;
  };
  const Case cases[] = {
      {"flush fails", true, "", StatusNoConnection, 7},
      {"read fails before anything came", false, "", StatusNoConnection, 1},
      {"read fails mid-reply", false, kReadBin3 + CountsReplyOf3().substr(0, 20), StatusEchoMismatch, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    port.failIo = c.failFlush;
    ReadBin3();
    port.failIo = false;
    if (!c.before.empty()) {
      port.reads = {c.before};
      w.tsWaitforData();
    }
    port.failIo = true;
    const int calls = Complete();
    port.failIo = false;
    // The call made by hand before Complete is added to its count.
    EXPECT_EQ(calls + (c.before.empty() ? 0 : 1), c.calls) << c.what;
    EXPECT_EQ(w.rows.MonitorStatus[3], c.status) << c.what;
    EXPECT_FALSE(port.open) << c.what;
    EXPECT_FALSE(w.exchange.SerialPortOpen) << c.what;
    EXPECT_TRUE(w.exchange.SerialPortChange) << c.what;
    EXPECT_EQ(w.cycle.State, AcquisitionState::SaveData) << c.what;
  }
}

// GoTap caps the count at 15 and clears TapNow after sending. The third byte is 0x20 plus the
// count: 2F for 15, 20 for 0, and 22 for the count of 2 in the tap test above.
TEST_F(ReceiverTest, GoTapLimitsTheCountAndClearsTheTarget) {
  struct Case {
    int64_t tapNow, tapCount;
    std::string frame;
    int64_t countAfter;
  };
  const Case cases[] = {
      {127, 20, Hex("55 7F 2F FC"), 15},
      {3, 0, Hex("55 03 20 87"), 0},
      {120, 15, Hex("55 78 2F 03"), 15},
  };
  for (const Case& c : cases) {
    port.written.clear();
    w.schedule.TapNow = c.tapNow;
    w.settings.TapCount = c.tapCount;
    w.GoTap();
    EXPECT_EQ(port.written, c.frame) << c.tapNow;
    EXPECT_EQ(w.settings.TapCount, c.countAfter);
    EXPECT_EQ(w.schedule.TapNow, 0);
    EXPECT_EQ(w.cycle.State, AcquisitionState::WaitforData);
  }
}

}  // namespace
}  // namespace krv
