/*
 * Expands the same state list as the enum, so a state's number is also the index of its name.
 */
#include "app/home/mascots/MascotAnimation.h"

#include <QStringList>

namespace brenzo {

QString ClipNameOf(MascotAnimation state) {
#define BRENZO_MASCOT_STATE(name) #name,
  static const QStringList kNames{BRENZO_MASCOT_STATES(BRENZO_MASCOT_STATE)};
#undef BRENZO_MASCOT_STATE
  return kNames.value(static_cast<int>(state), kNames.first());
}

}  // namespace brenzo
