/*
 * Holds the SDK-wide values in one instance per run and maps the device's language to a backend
 * code. The mapping takes two steps: SystemLanguage gives a name found in the table, and
 * GetLanguage turns that name into a code. A language without an entry ends up as English.
 */
#include "sdk/core/Constants.h"

#include <QLocale>

#include "engine/core/PerRun.h"
#include "engine/device/Device.h"

namespace brenzo {

Constants& Constants::Instance() { return PerRun<Constants>(); }

// The leading "&" means that the address must already have a query. Encoding keeps the name from
// breaking it: "My OS" gives "&platform=My%20OS".
QString Constants::PlatformQuery() { return "&platform=" + Instance().platformName.toUtf8().toPercentEncoding(); }

const TextMap& Constants::ISOLanguages() {
  // The backend expects the two double codes as they stand.
  static const TextMap kLanguages{
      {"Afrikaans", "af"},
      {"Arabic", "ar"},
      {"Basque", "eu"},
      {"Belarusian", "be"},
      {"Bulgarian", "bg"},
      {"Catalan", "ca"},
      {"Chinese", "zh"},
      {"Czech", "cs"},
      {"Danish", "da"},
      {"Dutch", "nl"},
      {"English", "en"},
      {"Estonian", "et"},
      {"Faroese", "fo"},
      {"Finnish", "fi"},
      {"French", "fr"},
      {"German", "de"},
      {"Greek", "el"},
      {"Hebrew", "he, iw"},
      {"Icelandic", "is"},
      {"Indonesian", "id, in"},
      {"Italian", "it"},
      {"Japanese", "ja"},
      {"Korean", "ko"},
      {"Latvian", "lv"},
      {"Lithuanian", "lt"},
      {"Norwegian", "no"},
      {"Polish", "pl"},
      {"Portuguese", "pt"},
      {"Romanian", "ro"},
      {"Russian", "ru"},
      {"SerboCroatian", "sh"},
      {"Slovak", "sk"},
      {"Slovenian", "sl"},
      {"Spanish", "es"},
      {"Swedish", "sv"},
      {"Thai", "th"},
      {"Turkish", "tr"},
      {"Ukrainian", "uk"},
      {"Vietnamese", "vi"},
      {"ChineseSimplified", "zh"},
      {"ChineseTraditional", "zh"},
      {"Unknown", "en"},
      {"Hungarian", "hu"},
  };
  return kLanguages;
}

// Names are looked up as written; one that is not in the table gives "en".
QString Constants::GetLanguage(const QString& systemLanguage) { return ISOLanguages().Value(systemLanguage, "en"); }

QString Constants::SystemLanguage() {
  const QString name = QLocale::languageToString(QLocale(ThisDevice().Facts().locale).language());
  // Qt has separate names for the written forms, such as "Norwegian Bokmal", while the table has
  // one entry for them all.
  if (name.startsWith("Norwegian")) return "Norwegian";
  // For example, "Hindi" has no entry, so it becomes "Unknown", whose code is "en".
  return ISOLanguages().Contains(name) ? name : "Unknown";
}

}  // namespace brenzo
