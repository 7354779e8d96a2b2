/*
 * Lists, opens and drives a serial line for the core without Qt's event loop. ListPorts keeps the
 * named ports, and Open looks a name up in them. Open sets the line and switches off the port's
 * read notifier, and ReadAvailable switches it off again after each poll. Each operation on an
 * open port ends with Failed, which clears the errors that do not count.
 */
#include "qt_serial_port.h"

#include <QSerialPortInfo>
#include <QSocketNotifier>
#include <cstdlib>

namespace krv::qt {

namespace {

QSerialPort::Parity ToQt(platform::Parity parity) {
  switch (parity) {
    case platform::Parity::Even: return QSerialPort::EvenParity;
    case platform::Parity::Odd: return QSerialPort::OddParity;
    case platform::Parity::None: break;
  }
  return QSerialPort::NoParity;
}

std::optional<std::string> LocationIn(const std::vector<platform::ListedPort>& ports, const std::string& listedName) {
  for (const platform::ListedPort& port : ports) {
    if (port.name == listedName) return port.location;
  }
  return std::nullopt;
}

}  // namespace

std::vector<platform::ListedPort> QtSerialPort::Listing() const {
  std::vector<platform::SystemPort> system;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    platform::SystemPort port{info.portName().toStdString(), info.systemLocation().toStdString(), std::nullopt};
    if (info.hasVendorIdentifier()) port.vendorId = info.vendorIdentifier();
    system.push_back(port);
  }
  const char* extra = std::getenv("KRV_EXTRA_PORTS");
  // Ports named in KRV_EXTRA_PORTS join the system's ports; when it is unset an empty string is
  // passed.
  return platform::NamePorts(system, extra ? extra : "");
}

std::vector<std::string> QtSerialPort::ListPorts() {
  listed_ = Listing();
  std::vector<std::string> names;
  for (const platform::ListedPort& port : listed_) names.push_back(port.name);
  return names;
}

std::optional<std::string> QtSerialPort::LocationOf(const std::string& listedName) const {
  const std::optional<std::string> listed = LocationIn(listed_, listedName);
  // A name the kept listing lacks, such as a port plugged in since, is looked up in a fresh
  // listing.
  return listed ? listed : LocationIn(Listing(), listedName);
}

bool QtSerialPort::Open(const std::string& listedName, const platform::LineSettings& settings) {
  // A line already open is closed first, so a failed Open leaves the port closed.
  Close();
  const std::optional<std::string> location = LocationOf(listedName);
  if (!location) return false;
  port_.setPortName(QString::fromStdString(*location));
  if (!port_.open(QIODevice::ReadWrite)) return false;
  // The settings go on in order, and the first one refused stops the rest. dataBits is cast
  // straight to Qt's enum, whose values are the bit counts, and any stop-bit count other than 2
  // means one.
  const bool lineSet = port_.setBaudRate(settings.baud) &&
                       port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
                       port_.setParity(ToQt(settings.parity)) &&
                       port_.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  if (!lineSet) {
    Close();
    return false;
  }
  // A pseudo-terminal refuses these; the line works without them.
  port_.setFlowControl(QSerialPort::NoFlowControl);
  port_.setDataTerminalReady(false);
  // Errors left by the refused settings above are cleared so that the next Failed does not report
  // them.
  port_.clearError();
  SilenceReadNotifier();
  return true;
}

void QtSerialPort::SilenceReadNotifier() {
  if (!readNotifier_) {
    // The notifier is a child that the port made when it opened; if there are several read
    // notifiers, the last one found is kept.
    for (QSocketNotifier* notifier : port_.findChildren<QSocketNotifier*>()) {
      if (notifier->type() == QSocketNotifier::Read) readNotifier_ = notifier;
    }
  }
  if (readNotifier_) readNotifier_->setEnabled(false);
}

void QtSerialPort::Close() {
  if (port_.isOpen()) port_.close();
  port_.clearError();
}

bool QtSerialPort::IsOpen() const { return port_.isOpen(); }

bool QtSerialPort::Failed() {
  const QSerialPort::SerialPortError error = port_.error();
  // A timeout is not a failure, because the waits here end that way when nothing happens; it is
  // cleared together with no error.
  if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
    port_.clearError();
    return false;
  }
  return true;
}

bool QtSerialPort::Flush() {
  if (!port_.isOpen()) return false;
  port_.clear(QSerialPort::Input);
  port_.flush();
  return !Failed();
}

bool QtSerialPort::Write(std::string_view bytes) {
  if (!port_.isOpen()) return false;
  const qint64 n = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (n != static_cast<qint64>(bytes.size())) return false;
  // Waits in steps of 100 ms until every byte is out; a wait that ends with bytes still left stops
  // the loop, and Failed tells whether that was an error.
  while (port_.bytesToWrite() > 0) {
    if (!port_.waitForBytesWritten(100)) break;
  }
  return !Failed();
}

bool QtSerialPort::ReadAvailable(std::string& out) {
  if (!port_.isOpen()) return false;
  // A zero wait lets the port take what the device holds into its buffer without blocking.
  port_.waitForReadyRead(0);
  // Only what the port holds: a read asking for more would switch the notifier on again.
  const qint64 held = port_.bytesAvailable();
  if (held > 0) {
    const QByteArray bytes = port_.read(held);
    out.append(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  SilenceReadNotifier();
  return !Failed();
}

bool QtSerialPort::SetSpeed(int baud) {
  if (!port_.isOpen()) return false;
  return port_.setBaudRate(baud) && !Failed();
}

}  // namespace krv::qt
