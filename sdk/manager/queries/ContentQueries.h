#pragma once

#include <optional>
#include <vector>

#include <QStringList>

namespace brenzo {

// The catalogues that screens lay out. Lists keep the reply's order, and a lookup takes the first match.
class ContentQueries {
 public:
  // Languages.
  std::vector<int> GetAllFlagIDS() const;
  std::optional<QString> GetFlagURL(int id) const;
  std::optional<QString> GetFlagURL(const QString& code) const;
  std::optional<QString> GetFlagLangCode(int id) const;
  std::optional<QString> GetFlagLangName(int id) const;
  bool GetFlagIsActive(int id) const;
  std::optional<int> GetFlagVersion(int id) const;
  std::optional<int> GetFlagVersion(const QString& code) const;

  // Interests.
  QStringList InterestImagesUrl() const;
  std::vector<int> InterestIDS() const;
  QStringList InterestNames() const;
  QStringList InterestDisplayNames() const;

  // Grades and subjects. With no match a text is "" and an index -1.
  QStringList AvailableGrades() const;
  std::vector<int> AvailableGradeInt() const;
  QString GetLocalizedGrade(int gradeNO) const;
  QStringList AvailableSubjects() const;
  QStringList AvailableSubjectsIdentifier() const;
  QStringList AvailableSubjectsImagesURL() const;
  QString LocalizeSubjectName(const QString& identifier) const;
  // Past the end comes the first subject, and before the start the last.
  QString LocalizeSubjectName(int index) const;
  int GetSubjectIdentifierIndex(const QString& identifier) const;
  int GetSubjectIdentifierIndexViaLocalize(const QString& localizeText) const;
  QString GetSubjectIdentifierViaLocalize(const QString& localizeText) const;
  // The sub-subjects of a subject, by default of "preschool".
  std::optional<QStringList> PreschoolSubject(const QString& identifier = {}) const;

  // Recommended games.
  std::vector<int> GameRecommendationIDs() const;
  QStringList GameRecommendationName() const;
  std::optional<QString> GameRecommendationName(int id) const;
  std::optional<QString> GameRecommendationIconUrl(int id) const;
  std::optional<QString> GameRecommendationIconUrl(const QString& byName) const;
  std::optional<QString> GameRecommendationGameUrl(int id) const;
  std::optional<QString> GameRecommendationGameUrl(const QString& byName) const;
  std::optional<int> GameRecommendationPriority(int id) const;
  std::optional<int> GameRecommendationPriority(const QString& byName) const;
  // The address and version of the running game's icon; "" and 0 when the reply names none.
  QString CurrentGameLink() const;
  int GameRecommendationVersion() const;

  // Learning videos.
  std::vector<int> VideosDetailIDs() const;
  std::optional<QString> VideoThumbnailUrl(int id) const;
  std::optional<QString> VideoTitle(int id) const;
  std::optional<int> VideoLength(int id) const;
  std::optional<int> NoOfChunksInVideo(int id) const;
  std::optional<QString> VideoUrl(int id) const;
  // The first video comes after the last one, and after an unknown one.
  std::optional<QString> NextVideoThumbnailUrl(const QString& videoURL) const;
  std::optional<QString> NextVideoTitle(const QString& videoURL) const;
  std::optional<int> NextVideoLength(const QString& videoURL) const;
  std::optional<int> NoOfChunksInNextVideo(const QString& videoURL) const;
  std::optional<QString> NextVideoURL(const QString& videoURL) const;
  bool IsLastVideo(int id) const;
  bool IsLastVideo(const QString& videoURL) const;
};

}  // namespace brenzo
