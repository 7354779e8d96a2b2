#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "qt/qt_serial_port.h"
#include "support/temp_folder.h"

namespace krv::qt {
namespace {

// A pseudo-terminal with a link named as the port should be listed; the
// device's side, and a second opening of the port's side that sees how many
// bytes wait there unread.
class Terminal {
 public:
  explicit Terminal(const std::filesystem::path& link) : link_(link) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
      std::filesystem::create_symlink(ptsname(master_), link_);
      observer_ = open(ptsname(master_), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    }
  }
  ~Terminal() {
    if (observer_ >= 0) close(observer_);
    if (master_ >= 0) close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  const std::filesystem::path& Link() const { return link_; }
  bool Send(const std::string& bytes) const {
    return write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  int Unread() const {
    int count = -1;
    ioctl(observer_, FIONREAD, &count);
    return count;
  }

 private:
  std::filesystem::path link_;
  int master_ = -1;
  int observer_ = -1;
};

struct Rescan {
  const char* what;
  bool inListing;     // the port is there when the ports are listed
  bool thereAtOpen;   // the port is there when it is opened
  bool opens;
};

// A rescan lists the ports once and opens from that listing; a name the listing
// lacks is looked up afresh.
TEST(QtSerialPortRescan, OpensFromTheListingItMadeAndLooksUpOnlyANameItLacks) {
  testing::TempFolder folder;
  const Terminal terminal(folder.path() / "SLAB_USBtoUART");
  ASSERT_TRUE(std::filesystem::is_symlink(terminal.Link()));
  const std::vector<Rescan> cases = {
      {"listed and still there", true, true, true},
      {"listed, and gone from a new listing by the open", true, false, true},
      {"not listed, there by the open", false, true, true},
      {"neither listed nor there", false, false, false},
  };
  for (const Rescan& rescan : cases) {
    SCOPED_TRACE(rescan.what);
    QtSerialPort port;
    setenv("KRV_EXTRA_PORTS", rescan.inListing ? terminal.Link().c_str() : "", 1);
    const std::vector<std::string> listed = port.ListPorts();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "SLAB_USBtoUART"), rescan.inListing ? 1 : 0);
    setenv("KRV_EXTRA_PORTS", rescan.thereAtOpen ? terminal.Link().c_str() : "", 1);
    EXPECT_EQ(port.Open("SLAB_USBtoUART", {}), rescan.opens);
    EXPECT_EQ(port.IsOpen(), rescan.opens);
    port.Close();
  }
  unsetenv("KRV_EXTRA_PORTS");
}

// Bytes wait in the terminal until the timer reads them: the event loop is not
// woken for each byte that arrives.
TEST(QtSerialPortReading, BytesWaitForTheReadThoughTheEventLoopRuns) {
  testing::TempFolder folder;
  const Terminal terminal(folder.path() / "SLAB_USBtoUART");
  setenv("KRV_EXTRA_PORTS", terminal.Link().c_str(), 1);
  QtSerialPort port;
  ASSERT_TRUE(port.Open("SLAB_USBtoUART", {}));
  for (const std::string bytes : {"\x80\x01", "\x81\x02\x03"}) {
    ASSERT_TRUE(terminal.Send(bytes));
    // The kernel moves the bytes to the port's side in its own time; once they
    // are there, the event loop runs a while and must leave them alone.
    const int sent = static_cast<int>(bytes.size());
    QElapsedTimer clock;
    clock.start();
    while (terminal.Unread() < sent && clock.elapsed() < 10'000) QThread::msleep(1);
    ASSERT_EQ(terminal.Unread(), sent);
    clock.restart();
    while (clock.elapsed() < 100) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(terminal.Unread(), sent);
    std::string read;
    EXPECT_TRUE(port.ReadAvailable(read));
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(terminal.Unread(), 0);
  }
  port.Close();
  unsetenv("KRV_EXTRA_PORTS");
}

}  // namespace
}  // namespace krv::qt
