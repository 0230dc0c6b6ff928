/*
 * Reduces the device's locale to one of the languages in DeviceLanguage. LanguageOfLocale
 * normalises the locale and walks an ordered rule table, and the device getters build on it.
 * CompareLocaleString stands apart: it does not use the table, and matches by substring.
 */
#include "app/services/localisation/DetectDeviceLanguage.h"

#include "engine/device/Device.h"

namespace brenzo {
namespace {

// An empty language or country matches any.
struct LocaleRule {
  QStringView language;
  QStringView country;
  DeviceLanguage result;
};

// The first match decides, so Mexican Spanish counts as ES.
constexpr LocaleRule kLocaleRules[] = {
    {u"EN", u"US", DeviceLanguage::EN_US}, {u"EN", u"GB", DeviceLanguage::EN_GB}, {u"DA", {}, DeviceLanguage::DA},
    {u"SV", {}, DeviceLanguage::SV},       {u"NB", {}, DeviceLanguage::NB},       {{}, u"AU", DeviceLanguage::EN_GB},
    {u"ES", {}, DeviceLanguage::ES},       {u"NL", {}, DeviceLanguage::NL},       {u"PT", u"BR", DeviceLanguage::PT_BR},
    {u"DE", {}, DeviceLanguage::DE},
};

}  // namespace

QString ToString(DeviceLanguage language) {
  // Indexed by the enum's value, so a new member needs its name at the same position.
  constexpr const char* kNames[] = {"EN_US", "EN_GB", "SV",    "NB", "DA",    "ES",     "NL",
                                    "IT",    "FR",    "ES_MX", "DE", "PT_BR", "DEFAULT"};
  return kNames[static_cast<int>(language)];
}

namespace DetectDeviceLanguage {

QString GetLocale() { return ThisDevice().Facts().locale; }
DeviceLanguage GetDeviceCurrLanguageENUM() { return LanguageOfLocale(GetLocale()); }
QString GetDeviceCurrLanguage() { return ToString(GetDeviceCurrLanguageENUM()); }

DeviceLanguage LanguageOfLocale(const QString& locale) {
  // Makes "en-au" and "en_AU" alike: both give "EN" and "AU", pass over the US and GB rules and
  // end at the Australian one, EN_GB.
  const QString name = locale.toUpper().replace('-', '_');
  const QString language = name.section('_', 0, 0);
  const QString country = name.section('_', 1, 1);
  for (const LocaleRule& rule : kLocaleRules) {
    const bool languageFits = rule.language.isEmpty() || rule.language == language;
    // Order matters where a rule leaves the language open. "es-AU" meets the Australian rule
    // before the Spanish one and gives EN_GB, while "da-AU" has already matched Danish.
    if (languageFits && (rule.country.isEmpty() || rule.country == country)) return rule.result;
  }
  return DeviceLanguage::EN_US;
}

QString CompareLocaleString(const QString& language, const QString& country) {
  // With either part missing, the language comes back as it was given.
  if (country.isEmpty() || language.isEmpty()) return language;
  if (language.contains("EN")) {
    // For English the country decides, and anything but GB or AU counts as US: "EN" with "AU"
    // gives "GB", "EN" with "NZ" gives "US".
    return !country.contains("US") && (country.contains("GB") || country.contains("AU")) ? "GB" : "US";
  }
  for (const QString name : {"SV", "NB", "DA", "AU", "ES", "PT_BR", "DE"}) {
    if (language.contains(name)) return name == "AU" ? "GB" : name;
  }
  return "US";
}

}  // namespace DetectDeviceLanguage
}  // namespace brenzo
