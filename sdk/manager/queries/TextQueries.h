#pragma once

#include <QStringList>

namespace brenzo {

// The server-driven texts, pictures and thresholds. What is not there gives "", 0, false or an empty list.
class TextQueries {
 public:
  // The backend's language code for this device.
  QString ConvertedCurrLang() const;

  // The text from the last section that has the key; the key itself when there is no text.
  QString LocalizeText(const QString& localizeKey) const;
  bool HasLocalizeKey(const QString& localizeKey) const;
  QString OnboardingVideoURL() const;
  QStringList OnboardingImagesURL() const;
  // Despite the name, the plain texts' values.
  QStringList OnboardingDataKeys() const;

  // These look in the first section of that type and subtype, where the last entry that fits counts.
  QString GetImageUrl(const QString& type, const QString& subtype, const QString& key) const;
  QStringList OnboardingImagesURL(const QString& type, const QString& subtype) const;
  QStringList OnboardingDataImageKeys(const QString& type, const QString& subtype) const;
  QStringList OnboardingValues(const QString& type, const QString& subtype) const;
  QStringList OnboardingKey(const QString& type, const QString& subtype) const;
  bool GetBoolValueFromDynamicJson(const QString& type, const QString& subtype, const QString& key) const;
  int GetIntValueFromDynamicJson(const QString& type, const QString& subtype, const QString& key) const;
  bool IsMetaDataAvailableForKey(const QString& type, const QString& subtype, const QString& key) const;
  bool IsKeyAvailableInMetadata(const QString& type, const QString& subtype, const QString& key,
                                const QString& metaDatakey) const;
  QString GetValueFromMetadataKey(const QString& type, const QString& subtype, const QString& key,
                                  const QString& metaDatakey) const;
  QString GiftBadgeImageColor(const QString& type, const QString& subtype, const QString& key,
                              const QString& metaDatakey) const;
};

}  // namespace brenzo
