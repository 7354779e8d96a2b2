// What Qt alone costs, as a yardstick for the windowed program: a bare
// application with one empty window of the main window's size, shown on the
// same platform, and a precise 50 ms timer with an empty slot (the tick the
// acquisition runs on). Prints, as "name value" lines, its CPU share over the
// window and its resident memory.
// Usage: krv_qt_floor [seconds, default 20]
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 435;
constexpr int kTickMs = 50;
constexpr int kSettleMs = 3000;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double StatusMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  QWidget window;
  window.setFixedSize(kWidth, kHeight);
  window.show();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, [] {});
  tick.start(kTickMs);

  double cpuStart = 0;
  QTimer::singleShot(kSettleMs, [&] { cpuStart = ProcessCpuSeconds(); });
  QTimer::singleShot(kSettleMs + seconds * 1000, [&] {
    std::printf("cpu_idle_percent %.3f\n", 100.0 * (ProcessCpuSeconds() - cpuStart) / seconds);
    std::printf("rss_mb %.1f\n", StatusMb("VmRSS:"));
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
