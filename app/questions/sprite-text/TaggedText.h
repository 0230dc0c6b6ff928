#pragma once

#include <functional>
#include <vector>

#include <QString>

namespace brenzo {

// A text into which tags are put. No later replacement looks inside them.
class TaggedText {
 public:
  // Gives the tags for one occurrence of a token. It may take characters off the text on either side.
  using Expansion = std::function<QString(QString& before, QString& after)>;

  explicit TaggedText(const QString& text) : _parts{{text, {}}} {}

  void Expand(const QString& token, const Expansion& expansion);
  // Puts plain text in a token's place.
  void Replace(const QString& token, const QString& text);
  QString Joined() const;

 private:
  // Plain text and the tags after it.
  struct Part {
    QString text;
    QString tags;
  };

  std::vector<Part> _parts;
};

}  // namespace brenzo
