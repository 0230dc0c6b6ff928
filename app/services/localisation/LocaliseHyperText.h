#pragma once

#include "app/services/localisation/HyperText.h"
#include "engine/scene/Component.h"

namespace brenzo {

// Makes a label show server-driven texts with links that open when they are tapped. It starts with the text that the
// label has.
class LocaliseHyperText : public Component {
 public:
  explicit LocaliseHyperText(const Label& label);

  void SetText(const QString& keyOrText);
  // As it was looked up, with its mark-up.
  const QString& Text() const { return _text; }

 private:
  void OpenLink(int index) const;

  QString _text;
  HyperText _shown;
};

}  // namespace brenzo
