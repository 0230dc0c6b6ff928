/*
 * Runs the app in a fixed order: allocator limits, command line, display check, environment
 * variables, and only then the Qt application, the device and the window. A bad command line ends
 * with code 2, and a missing display with EXIT_FAILURE.
 */
#include <algorithm>
#include <iostream>
#include <malloc.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include "engine/desktop/DesktopDevice.h"
#include "engine/storage/Resources.h"
#include "launcher/BrenzoApp.h"
#include "launcher/LaunchOptions.h"
#include "launcher/SoftwareGl.h"

namespace {

constexpr int kUsageError = 2;

// Read before Qt opens the display, so that --help and the errors work without one.
brenzo::LaunchOptions ReadCommandLine(int argc, char** argv) {
  // Lives only for this call, since Qt allows one application object at a time and main creates
  // the real one later.
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Brenzo, a learning app for children.");
  return brenzo::ReadLaunchOptions(parser, application.arguments());
}

// Pictures and video frames come and go in large blocks on many threads. Left alone, the allocator keeps all of them.
void ReturnFreedMemory() {
  constexpr int kLargeBlockBytes = 128 << 10;
  // Blocks from 131072 bytes up get a mapping of their own, which goes back to the system when
  // freed. Setting the threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_ARENA_MAX, 2);
}

// One variable that is not empty is enough, so QT_QPA_PLATFORM=offscreen lets the app start
// without a display.
bool HasDisplay() {
  return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brenzo;

  ReturnFreedMemory();
  LaunchOptions options;
  try {
    options = ReadCommandLine(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << "brenzo: " << error.what() << "\nSee brenzo --help.\n";
    return kUsageError;
  }
  if (!HasDisplay()) {
    std::cerr << "brenzo: there is no display to open a window on.\n";
    return EXIT_FAILURE;
  }

  LimitSoftwareGlThreads();
  qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(options.runtime.dataDir + "/cache/qml"));
  const QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName("Brenzo");
  QGuiApplication::setWindowIcon(QIcon(Resources::Find("Art/app-icon").value_or("")));

  // The device and the app are declared after the application object, so they are destroyed before
  // it.
  DesktopDevice device(options.runtime.dataDir, options.runtime.settings, options.link);
  BrenzoApp app(options.runtime, device);
  app.Window().show();
  return QGuiApplication::exec();
}
