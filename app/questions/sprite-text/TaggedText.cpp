/*
 * Cuts a text at its tokens into parts, each with the tags that follow it, so that searches see
 * plain text alone and Joined can put everything back in order.
 */
#include "app/questions/sprite-text/TaggedText.h"

#include <utility>

namespace brenzo {

void TaggedText::Expand(const QString& token, const Expansion& expansion) {
  // An empty token would be found at the start for ever.
  if (token.isEmpty()) return;
  for (Part& part : std::exchange(_parts, {})) {
    for (qsizetype at = part.text.indexOf(token); at >= 0; at = part.text.indexOf(token)) {
      QString before = part.text.left(at);
      part.text.remove(0, at + token.size());
      // The token is already gone and `before` not yet stored, so what the expansion takes off
      // either side stays off.
      const QString tags = expansion(before, part.text);
      _parts.push_back({before, tags});
    }
    _parts.push_back(std::move(part));
  }
}

void TaggedText::Replace(const QString& token, const QString& text) {
  for (Part& part : _parts) part.text.replace(token, text);
}

QString TaggedText::Joined() const {
  QString joined;
  for (const Part& part : _parts) joined += part.text + part.tags;
  return joined;
}

}  // namespace brenzo
