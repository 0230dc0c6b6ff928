/*
 * Keeps the whole console as one tagged string and converts it on demand: the colour tags are
 * dropped for plain text, replaced by spaces for mail and turned into font tags for a label.
 */
#include "app/frame/developer/ConsoleLog.h"

#include <QRegularExpression>
#include <QUrl>

namespace brenzo {
namespace {

constexpr int kLongestLog = 10000;

QString ReplaceColourTags(QString text, const QString& replacement) {
  static const QRegularExpression kColourTag(R"(<color=\w+>|</color>)");
  return text.replace(kColourTag, replacement);
}

}  // namespace

void ConsoleLog::Add(const QString& message, const QString& stackTrace, QtMsgType level) {
  const bool isError = level == QtCriticalMsg || level == QtFatalMsg;
  const bool isWarning = level == QtWarningMsg;
  const QString colour = isError ? "red" : isWarning ? "yellow" : "white";
  const QString levelName = isError ? "Error" : isWarning ? "Warning" : "Log";
  // One arg call fills in all four texts, so a "%2" inside a message stays as it is.
  _logStr += QString("<color=%1>%2\n%3(%4)\n\n</color>").arg(colour, message, stackTrace, levelName);
  // The new entry goes with the old ones: at 9990 characters, an entry of 50 leaves the log empty.
  if (_logStr.size() > kLongestLog) Clear();
}

QString ConsoleLog::PlainText() const { return ReplaceColourTags(_logStr, ""); }

QString ConsoleLog::StyledText() const {
  static const QRegularExpression kEscapedOpeningTag(R"(&lt;color=(\w+)&gt;)");
  // Escaping comes first, so that other markup in a message shows as text. The colour tags are
  // then matched in their escaped form.
  return _logStr.toHtmlEscaped()
      .replace(kEscapedOpeningTag, R"(<font color="\1">)")
      .replace("&lt;/color&gt;", "</font>")
      .replace('\n', "<br>");
}

QString ConsoleLog::MailLink() const {
  const QString body = ReplaceColourTags(_logStr, " ").replace('+', "%20");
  return "mailto:?subject=Log&body=" + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

}  // namespace brenzo
