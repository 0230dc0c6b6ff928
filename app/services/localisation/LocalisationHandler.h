#pragma once

#include "app/services/localisation/DetectDeviceLanguage.h"

namespace brenzo {

// The screens' entry to the server-driven texts and the device's language.
namespace LocalisationHandler {

// The server-driven text of the key, or the key itself when there is none.
QString Localise(const QString& key);

inline DeviceLanguage GetLanguage() { return DetectDeviceLanguage::GetDeviceCurrLanguageENUM(); }
// Such as "EN_US".
inline QString GetLanguageString() { return DetectDeviceLanguage::GetDeviceCurrLanguage(); }

}  // namespace LocalisationHandler

using LocalisationHandler::Localise;

}  // namespace brenzo
