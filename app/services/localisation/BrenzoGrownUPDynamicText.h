#pragma once

#include "app/services/localisation/LocaliseText.h"

namespace brenzo {

// A server-driven text of the grown-ups' screens.
struct BrenzoGrownUPDynamicText {
  LocaliseText localizeText;

  void UpdateText(const QString& key) const { localizeText.SetText(Localise(key)); }
};

}  // namespace brenzo
