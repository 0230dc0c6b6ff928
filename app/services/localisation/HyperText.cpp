/*
 * Turns a text with link mark-up into plain text plus link ranges, and those into escaped styled
 * text. Parse records the links in order and without overlap, and ToStyledText relies on that to
 * walk the text once.
 */
#include "app/services/localisation/HyperText.h"

#include <QRegularExpression>
#include <QUrl>

#include "engine/network/HttpMessages.h"

namespace brenzo {

QString HrefInfo::Address() const {
  // The @ is exempt from encoding so that the mail target keeps its form, while a space becomes
  // %20.
  return IsWebAddress(name) ? name : "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(name, "@"));
}

HyperText HyperText::Parse(const QString& text) {
  // The label is matched lazily, so two links in one text stay separate, and it may span lines.
  static const QRegularExpression kLink(R"(<a href=([^>\n\s]+)>(.*?)(</a>))",
                                        QRegularExpression::DotMatchesEverythingOption);
  HyperText parsed;
  qsizetype position = 0;
  for (const QRegularExpressionMatch& match : kLink.globalMatch(text)) {
    const QString label = match.captured(2);
    parsed.outputText += text.mid(position, match.capturedStart() - position);
    // The start is taken before the label is appended: after "See ", a link labelled "here" gets
    // start 4 and length 4.
    parsed.links.push_back({int(parsed.outputText.size()), int(label.size()), match.captured(1)});
    parsed.outputText += label;
    position = match.capturedEnd();
  }
  parsed.outputText += text.mid(position);
  return parsed;
}

QString HyperText::ToStyledText() const {
  const auto escaped = [this](int start, int length) {
    return outputText.mid(start, length).toHtmlEscaped().replace('\n', "<br>");
  };
  QString styled;
  int position = 0;
  for (std::size_t index = 0; index < links.size(); ++index) {
    const HrefInfo& link = links[index];
    styled += escaped(position, link.startIndex - position);
    styled += "<a href=\"" + QString::number(index) + "\">" + escaped(link.startIndex, link.length) + "</a>";
    position = link.startIndex + link.length;
  }
  // A length of -1 takes all the rest, which is the whole text when there are no links.
  return styled + escaped(position, -1);
}

}  // namespace brenzo
