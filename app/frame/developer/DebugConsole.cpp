/*
 * Shows the app's Qt log messages on screen while the handler installed earlier still receives
 * them. A message goes from HandleLog, on whatever thread logged it, through the main loop into
 * _log, and ShowLog then redraws the label from the whole text. A console takes over the message
 * handler only if it is created as in use while Instance() is null; otherwise it destroys itself
 * and connects nothing.
 */
#include "app/frame/developer/DebugConsole.h"

#include <QCoreApplication>

#include "app/services/AppSession.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

// The handler that the console's own passes every message on to.
struct EarlierHandler {
  QtMessageHandler handler = nullptr;
};

}  // namespace

DebugConsole::DebugConsole(Mode mode)
    : Component("app/frame/developer/DebugConsole.qml", LayerNode(Layer::System)),
      _isInUse(mode == Mode::InUse && !Instance()) {
  if (!_isInUse) {
    Destroy();
    return;
  }
  PerRun<EarlierHandler>().handler = qInstallMessageHandler(&DebugConsole::HandleLog);
  Find<Label>("VersionText").SetText(AppSession::GameName() + ", SDK " + AppSession::kSdkVersion);
  Find<Button>("ShowConsoleButton").OnClick(this, [this] { DisplayConsole(true); });
  Find<Button>("HideConsoleButton").OnClick(this, [this] { DisplayConsole(false); });
  Find<Button>("ClearButton").OnClick(this, &DebugConsole::ClearConsole);
  Find<Button>("CopyButton").OnClick(this, &DebugConsole::CopyText);
  Find<Button>("MailButton").OnClick(this, &DebugConsole::MailText);
  Find<Button>("AnalyticsIdButton").OnClick(this, &DebugConsole::GetAnalyticsServiceID);
  Find<Button>("ClearPrefsButton").OnClick(this, &DebugConsole::ClearPrefs);
}

DebugConsole::~DebugConsole() {
  // A console that was never in use must not do this: it would take the handler away from the one
  // that is.
  if (_isInUse) qInstallMessageHandler(PerRun<EarlierHandler>().handler);
}

void DebugConsole::HandleLog(QtMsgType level, const QMessageLogContext& context, const QString& message) {
  // Still null if another thread logs between the installation of HandleLog and the storing of its
  // predecessor.
  if (const auto earlier = PerRun<EarlierHandler>().handler) earlier(level, context, message);
  // Any thread may log.
  MainLoop().Post([level, message, place = QString(context.function)] {
    // Looked up only when the posted call runs, because the console may have gone since the
    // message was logged.
    DebugConsole* console = Instance();
    if (!console) return;
    console->_log.Add(message, place, level);
    console->ShowLog();
  });
}

void DebugConsole::StaticInfo(const QString& message) {
  if (Instance() && Instance()->_isInUse) Instance()->Find<Label>("StaticInfoText").SetText(message);
}

void DebugConsole::Log(const QString& message) {
  _log.Append(message);
  ShowLog();
}

void DebugConsole::Clear() {
  _log.Clear();
  ShowLog();
}

void DebugConsole::DisplayConsole(bool show) {
  Find("Console").SetVisible(show);
  // Messages that arrive while the console is hidden are still added, so the next opening shows
  // those logged since the last hiding.
  if (!show) Clear();
}

void DebugConsole::CopyText() { ThisDevice().SetClipboardText(_log.PlainText()); }
void DebugConsole::MailText() { ThisDevice().OpenUrl(_log.MailLink()); }

void DebugConsole::ClearPrefs() {
  BrenzoPlayerPrefs::DeleteAll();
  QCoreApplication::quit();
}

// The analytics service gives the app no id.
void DebugConsole::GetAnalyticsServiceID() { Find<Field>("AnalyticsId").SetText({}); }

void DebugConsole::ShowLog() const { Find<Label>("ConsoleText").SetText(_log.StyledText()); }

}  // namespace brenzo
