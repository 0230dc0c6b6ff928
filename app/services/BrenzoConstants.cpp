/*
 * Asks for the device locale on each call and keeps no copy.
 */
#include "app/services/BrenzoConstants.h"

#include "app/services/localisation/DetectDeviceLanguage.h"

namespace brenzo {

QString BrenzoConstants::LOCALE_WITHOUT_FALLBACK() { return DetectDeviceLanguage::GetLocale().toUpper(); }

}  // namespace brenzo
