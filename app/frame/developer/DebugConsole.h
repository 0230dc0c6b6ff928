#pragma once

#include "app/frame/developer/ConsoleLog.h"
#include "engine/scene/Component.h"

namespace brenzo {

// An on-screen log for developers. Unless it is created as in use, it removes itself at once.
class DebugConsole : public Component, public Singleton<DebugConsole> {
 public:
  enum class Mode { SwitchedOff, InUse };

  explicit DebugConsole(Mode mode = Mode::SwitchedOff);
  ~DebugConsole() override;

  // Sets the information line of the console in use, if there is one.
  static void StaticInfo(const QString& message);

  void Log(const QString& message);
  void Clear();
  void ClearConsole() { Clear(); }
  // Hiding also clears the log.
  void DisplayConsole(bool show);
  void CopyText();
  void MailText();
  // Deletes all preferences and quits the app.
  void ClearPrefs();
  void GetAnalyticsServiceID();

 private:
  static void HandleLog(QtMsgType level, const QMessageLogContext& context, const QString& message);
  void ShowLog() const;

  bool _isInUse;
  ConsoleLog _log;
};

}  // namespace brenzo
