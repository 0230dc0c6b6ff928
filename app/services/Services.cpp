#include "app/services/Services.h"

#include "app/services/attribution/BrenzoVantor.h"
#include "app/services/localisation/BrenzoLocalisation.h"

namespace brenzo {

void StartServices() {
  Vantor();
  BrenzoLocalisation::Instance();
}

}  // namespace brenzo
