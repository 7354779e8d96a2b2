#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

int main(int argc, char* argv[]) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("QT_QPA_PLATFORM") && (!display || !*display) && (!wayland || !*wayland)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "KRVSystem3: no display found, running headless (acquisition goes on with the settings file)\n");
  }
  QApplication app(argc, argv);
  const krv::platform::AppFolder folder = krv::platform::ExecutableFolder();
  QWidget window;
  const QString title = folder.path.empty() ? QStringLiteral("KRVSystem3")
                                            : QStringLiteral("KRVSystem3    ") + QString::fromStdString(folder.Name());
  window.setWindowTitle(title);
  window.setFixedSize(720, 435);
  window.show();
  return app.exec();
}
