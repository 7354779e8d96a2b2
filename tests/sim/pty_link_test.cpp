#include "krv-sim/pty_link.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "krv-sim/interface_unit.h"
#include "protocol/link/frames.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace krv {
namespace {

using testing::ToHex;

// The simulator's terminal served by its host, as the end-to-end tests serve
// it: monitor 1 at the real line speed, 8333 us a byte. The test is the host,
// on the terminal's link.
class PumpedLine : public ::testing::Test {
 protected:
  void SetUp() override {
    bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
    bus.SetPacing({.fast = false});
    ASSERT_TRUE(pty.Open());
    host = open(link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(host, 0);
    termios raw{};
    tcgetattr(host, &raw);
    cfmakeraw(&raw);
    tcsetattr(host, TCSANOW, &raw);
  }
  void TearDown() override {
    if (host >= 0) close(host);
  }
  std::string Read() const {
    std::string bytes;
    char buffer[512];
    for (ssize_t n; (n = read(host, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
    return bytes;
  }

  testing::TempFolder folder;
  std::filesystem::path link = folder.path() / "SLAB_USBtoUART";
  sim::InterfaceUnit bus{1};
  sim::PtyLink pty{bus, link};
  int host = -1;
};

// What the host wrote counts as sent at the pump before it, when the host's
// tick wrote it; however long the host took to pump again, only the bytes due
// by its clock are there.
TEST_F(PumpedLine, BytesFallDueByTheHostsClockFromThePumpBeforeTheWrite) {
  pty.Pump(1'000'000);
  const std::string request = link::RequestFrame(link::AddressByte(1), link::RequestBody(link::Request::ReadLive));
  ASSERT_EQ(write(host, request.data(), request.size()), static_cast<ssize_t>(request.size()));

  pty.Pump(1'020'000);
  EXPECT_EQ(ToHex(Read()), ToHex(request.substr(0, 2))) << "two byte times after the write";
  pty.Pump(1'020'000);
  EXPECT_EQ(Read(), "") << "nothing more is due at the same time";

  pty.Pump(5'000'000);
  const std::string rest = Read();
  EXPECT_EQ(ToHex(rest.substr(0, 2)), ToHex(request.substr(2)));
  EXPECT_GT(rest.size(), 2u) << "the monitor's answer follows the echo";
}

// An unplugged terminal's number goes back to the system, which may give it to
// another program's terminal, so its link goes with it; a replug links the new one.
TEST_F(PumpedLine, AnUnplugTakesTheLinkAwayAndAReplugLinksTheNewTerminal) {
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  bus.Unplug();
  pty.Pump(1'000);
  EXPECT_FALSE(pty.Connected());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));

  bus.Replug();
  pty.Pump(2'000);
  ASSERT_TRUE(pty.Connected());
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::read_symlink(link).string(), pty.DevicePath());
}

}  // namespace
}  // namespace krv
