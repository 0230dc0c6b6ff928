#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// One tile of the topic picker.
class BrenzoTopicButton : public Button {
 public:
  using Button::Button;

  void SetData(const QString& name) {
    topicName = name;
    SetText(name);
  }
  void SetTicked(bool ticked) const { Set("checked", ticked); }

  // The display name, not the key.
  QString topicName;
};

}  // namespace brenzo
