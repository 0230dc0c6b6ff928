#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace brenzo {

// CTest lends a test that asks for one an X display of its own, as "id:<number>,slots:1", when it is given a list of
// them: windows of tests side by side on one display would take the focus from each other, and an app that loses it
// pauses. The test then draws in a real window there.
inline void UseLentDisplay() {
  for (const QString& part : qEnvironmentVariable("CTEST_RESOURCE_GROUP_0_DISPLAYS").split(',')) {
    if (!part.startsWith("id:")) continue;
    qputenv("DISPLAY", QByteArray(":") + part.sliced(3).toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

// Call before the application object is made: no display is needed, unless QT_QPA_PLATFORM asks for one.
inline void PreferOffscreen() {
  UseLentDisplay();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QUICK_BACKEND", "software");
  // The threaded render loop would bring an animation clock of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  // Containers have no runtime folder, and Qt would say so at every start.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    static const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
  }
}

}  // namespace brenzo
