/*
 * Passes the screens' text lookups on to the SDK.
 */
#include "app/services/localisation/LocalisationHandler.h"

#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

QString LocalisationHandler::Localise(const QString& key) { return Sdk().LocalizeText(key); }

}  // namespace brenzo
