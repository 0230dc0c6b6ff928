/*
 * Sets up the services that need no further call, and connects the dynamic texts to attribution.
 */
#include "app/services/Services.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/services/attribution/BrenzoAttributionManager.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "app/services/localisation/BrenzoLocalisation.h"

namespace brenzo {

void StartServices() {
  // Called for its effect, as is Instance() below; the returned objects are not used here.
  Vantor();
  BrenzoSetupController& frame = Frame();
  frame.DynamicJsonLoaded.Subscribe(&frame, [](const QString& text) { Attribution().OnDynamicJsonLoaded(text); });
  BrenzoLocalisation::Instance();
}

}  // namespace brenzo
