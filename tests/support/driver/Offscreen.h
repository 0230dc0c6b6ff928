#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace brenzo {

// Call before the application object is made: no display is needed, unless QT_QPA_PLATFORM asks for one.
inline void PreferOffscreen() {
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
