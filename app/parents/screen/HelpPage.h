#pragma once

#include <QSet>

#include "engine/scene/Component.h"

namespace brenzo {

// The parents' questions and answers. An answer stays open until its entry is pressed again.
class HelpPage : public Component {
 public:
  explicit HelpPage(const Node& parent);

  void HelpOpen();
  void HelpClose();
  // The entry's name says which answer it opens.
  void PressedFAQListItem(const Node& entry);

 private:
  QSet<QString> _openAnswers;
};

}  // namespace brenzo
