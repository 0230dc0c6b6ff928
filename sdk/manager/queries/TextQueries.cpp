/*
 * Answers lookups in the sections of language data held by the SDK cache and keeps no state of its
 * own. There are two ways of searching: over all sections, where a later section wins, and inside
 * the first section of a given type and subtype, where the last fitting entry wins. In both,
 * values are read through the same text form, and the typed getters then turn that text into a
 * number or a truth value.
 */
#include "sdk/manager/queries/TextQueries.h"

#include "sdk/manager/SdkCache.h"
#include "sdk/manager/queries/Lookup.h"
#include "sdk/network/endpoints/SetupEndpoints.h"

namespace brenzo {
namespace {

using enum ObjectVariableType;
using Entry = DynamicJsonKeyValue;
using Entries = std::vector<Entry>;

QString KeyOf(const Entry& entry) { return entry.Key; }

// A flag with the text "true" becomes "True" and a flag with other text "False". The boolean
// getter compares with this spelling, so the two must change together. Other kinds keep their text
// as it is.
QString TextForm(const Entry& entry) {
  if (entry.Value.kind != UntypedValue::Kind::Flag) return entry.Value.text;
  return entry.Value.text == "true" ? "True" : "False";
}

// The first entry within a section counts, and a later section overrides an earlier one.
const Entry* EntryForKey(const QString& key) {
  const Entry* found = nullptr;
  for (const DynamicJsonRootObject& section : Cache().dynamicJsonLangData) {
    // The loop goes on after a hit: with the key in sections 0 and 2, the entry of section 2 is
    // returned. The pointer refers to cached data, so don't hold it across a change of that data.
    if (const Entry* entry = FirstWith(section.Data, &Entry::Key, key)) found = entry;
  }
  return found;
}

const Entries& Section(const QString& type, const QString& subtype) {
  // The result is a reference, so the empty list has to outlive the call. Callers then loop over
  // nothing and need no check of their own.
  static const Entries kNone;
  for (const DynamicJsonRootObject& section : Cache().dynamicJsonLangData) {
    if (section.Type == type && section.SubType == subtype) return section.Data;
  }
  return kNone;
}

// `part` picks what is taken from an entry, its key or its text. Order and duplicates are kept, so
// the keys and values of one kind in one section match index by index.
QStringList Collect(const Entries& entries, ObjectVariableType kind, QString (*part)(const Entry&)) {
  QStringList parts;
  for (const Entry& entry : entries) {
    if (entry.type == kind) parts.append(part(entry));
  }
  return parts;
}

QStringList AllValuesOf(ObjectVariableType kind) {
  QStringList values;
  for (const DynamicJsonRootObject& section : Cache().dynamicJsonLangData)
    values += Collect(section.Data, kind, TextForm);
  return values;
}

QString LastValue(const Entries& entries, ObjectVariableType kind, const QString& key) {
  QString value;
  for (const Entry& entry : entries) {
    // There is no early exit, which is what makes the last match count. Both kind and key must
    // fit: an entry with the right key but another kind is passed over.
    if (entry.type == kind && entry.Key == key) value = TextForm(entry);
  }
  return value;
}

std::optional<MetadataObjects> Metadata(const Entries& entries, const QString& key, const QString& metadataKey) {
  std::optional<MetadataObjects> found;
  for (const Entry& entry : entries) {
    if (entry.Key != key) continue;
    const auto metadata = SetupEndpoints::FetchMetadaValue(entry.MetaData.text);
    if (!metadata) continue;
    // An entry without the metadata key doesn't clear an earlier find. If two entries share the
    // key and only the first has the metadata key, the first one's match is returned.
    if (const auto* match = FirstWith(*metadata, &MetadataObjects::Key, metadataKey)) found = *match;
  }
  return found;
}

}  // namespace

QString TextQueries::ConvertedCurrLang() const { return Cache().currLang.language; }

QString TextQueries::LocalizeText(const QString& localizeKey) const {
  const Entry* entry = EntryForKey(localizeKey);
  const QString text = entry ? TextForm(*entry) : QString();
  // An entry with an empty text shows the key, just like a missing entry, although HasLocalizeKey
  // gives true for it.
  return text.isEmpty() ? localizeKey : text;
}

bool TextQueries::HasLocalizeKey(const QString& localizeKey) const { return EntryForKey(localizeKey) != nullptr; }

QString TextQueries::OnboardingVideoURL() const {
  const QStringList videos = AllValuesOf(STRING_URL_VIDEO);
  return videos.isEmpty() ? QString() : videos.last();
}

QStringList TextQueries::OnboardingImagesURL() const { return AllValuesOf(STRING_URL_IMAGE); }

QStringList TextQueries::OnboardingDataKeys() const { return AllValuesOf(STRING); }

QString TextQueries::GetImageUrl(const QString& type, const QString& subtype, const QString& key) const {
  return LastValue(Section(type, subtype), STRING_URL_IMAGE, key);
}

QStringList TextQueries::OnboardingImagesURL(const QString& type, const QString& subtype) const {
  return Collect(Section(type, subtype), STRING_URL_IMAGE, TextForm);
}

QStringList TextQueries::OnboardingDataImageKeys(const QString& type, const QString& subtype) const {
  return Collect(Section(type, subtype), STRING_URL_IMAGE, KeyOf);
}

QStringList TextQueries::OnboardingValues(const QString& type, const QString& subtype) const {
  return Collect(Section(type, subtype), STRING, TextForm);
}

QStringList TextQueries::OnboardingKey(const QString& type, const QString& subtype) const {
  return Collect(Section(type, subtype), STRING, KeyOf);
}

bool TextQueries::GetBoolValueFromDynamicJson(const QString& type, const QString& subtype, const QString& key) const {
  // The comparison is exact, so an entry that isn't a flag counts only if its text is spelled
  // "True".
  return LastValue(Section(type, subtype), BOOL, key) == "True";
}

int TextQueries::GetIntValueFromDynamicJson(const QString& type, const QString& subtype, const QString& key) const {
  // Text that is no whole number also gives 0: "12" gives 12, "1.5" gives 0. A caller can't tell
  // either case from a stored 0.
  return LastValue(Section(type, subtype), INT, key).toInt();
}

bool TextQueries::IsMetaDataAvailableForKey(const QString& type, const QString& subtype, const QString& key) const {
  // Only the kind of the metadata is checked, not its content, so true doesn't promise that a
  // certain metadata key is there.
  return std::ranges::any_of(Section(type, subtype), [&key](const Entry& entry) {
    return entry.Key == key && entry.MetaData.kind == UntypedValue::Kind::Array;
  });
}

bool TextQueries::IsKeyAvailableInMetadata(const QString& type, const QString& subtype, const QString& key,
                                           const QString& metaDatakey) const {
  return Metadata(Section(type, subtype), key, metaDatakey).has_value();
}

QString TextQueries::GetValueFromMetadataKey(const QString& type, const QString& subtype, const QString& key,
                                             const QString& metaDatakey) const {
  // A stored empty value and a missing key both give ""; IsKeyAvailableInMetadata tells them
  // apart.
  return FieldOf(Metadata(Section(type, subtype), key, metaDatakey), &MetadataObjects::Value).value_or("");
}

QString TextQueries::GiftBadgeImageColor(const QString& type, const QString& subtype, const QString& key,
                                         const QString& metaDatakey) const {
  return FieldOf(Metadata(Section(type, subtype), key, metaDatakey), &MetadataObjects::Color).value_or("");
}

}  // namespace brenzo
