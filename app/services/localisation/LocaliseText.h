#pragma once

#include "app/services/localisation/LocalisationHandler.h"
#include "engine/scene/Controls.h"

namespace brenzo {

// A handle to a label that looks every text it is given up among the server-driven texts, once. A key that is fixed
// in a template is written Texts.get("key") there.
class LocaliseText : public Label {
 public:
  using Label::Label;

  void SetText(const QString& keyOrText) const { Label::SetText(Localise(keyOrText)); }
};

}  // namespace brenzo
