#pragma once

#include <QString>

namespace brenzo {

// The text of the developer console. Each entry is wrapped in "<color=name>" and "</color>".
class ConsoleLog {
 public:
  // A log that grows too long starts afresh.
  void Add(const QString& message, const QString& stackTrace, QtMsgType level);
  void Append(const QString& text) { _logStr += text; }
  void Clear() { _logStr.clear(); }

  const QString& Text() const { return _logStr; }
  QString PlainText() const;
  // Escaped for a label, with its colours.
  QString StyledText() const;
  // A "mailto:" link with the log as its body.
  QString MailLink() const;

 private:
  QString _logStr;
};

}  // namespace brenzo
