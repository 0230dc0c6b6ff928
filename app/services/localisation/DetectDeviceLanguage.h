#pragma once

#include <QString>

namespace brenzo {

enum class DeviceLanguage { EN_US, EN_GB, SV, NB, DA, ES, NL, IT, FR, ES_MX, DE, PT_BR, DEFAULT };

// The member's name, such as "EN_US".
QString ToString(DeviceLanguage language);

// The device's locale, and the language in which the app answers it.
namespace DetectDeviceLanguage {

// Language and country, such as "en-US".
QString GetLocale();
DeviceLanguage GetDeviceCurrLanguageENUM();
QString GetDeviceCurrLanguage();

// Only whole languages and countries match, so "es-SV" is Spanish and not Swedish. Anything unknown is EN_US.
DeviceLanguage LanguageOfLocale(const QString& locale);

// A coarser mapping of an upper-case language and country to a short name such as "US", "GB" or "DA".
QString CompareLocaleString(const QString& language, const QString& country);

}  // namespace DetectDeviceLanguage
}  // namespace brenzo
