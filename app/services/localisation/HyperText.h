#pragma once

#include <vector>

#include <QString>

namespace brenzo {

// One link: the characters of the shown text that it covers, and where it leads.
struct HrefInfo {
  int startIndex = 0;
  int length = 0;
  QString name;

  // The target when it is a web address, otherwise a mail to the target.
  QString Address() const;
};

// A text in which "<a href=target>label</a>" marks a link. All other mark-up is ordinary text.
struct HyperText {
  // With each link's mark-up replaced by its label.
  QString outputText;
  std::vector<HrefInfo> links;

  static HyperText Parse(const QString& text);
  // Styled text for a label: everything is escaped, and each link's target is its index in `links`.
  QString ToStyledText() const;
};

}  // namespace brenzo
