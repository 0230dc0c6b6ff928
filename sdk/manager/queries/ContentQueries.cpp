/*
 * Turns the cached catalogues of languages, interests, grades, subjects, games and videos into
 * plain lists and single values for screens. Lists come from Column, which copies one field out of
 * each record, so lists drawn from the same catalogue line up by index. Single values go through a
 * helper that finds a record by id, code, name or URL, and then through FieldOf, which turns a
 * missing record into nullopt. Nothing here writes to the cache, and a lookup scans its list
 * afresh on each call.
 */
#include "sdk/manager/queries/ContentQueries.h"

#include "sdk/manager/SdkCache.h"
#include "sdk/manager/queries/Lookup.h"

namespace brenzo {
namespace {

// These hand out references into the cache, not copies, so they should be used at once and not
// kept across a change of the cache.
const std::vector<SubjectObject>& Subjects() { return Cache().subjectObject; }
const std::vector<Recommendation>& Games() { return Cache().gameRecommendation.recommendation; }
const std::vector<Video>& Videos() { return Cache().videoContentDTO.video; }

// Gives a pointer into the cached list, or null when no record matches. FieldOf takes that null
// and answers nullopt, so callers need no check of their own.
const LanguageFlag* Flag(int id) { return FirstWith(Cache().langFlagObject, &LanguageFlag::ID, id); }
const LanguageFlag* Flag(const QString& code) { return FirstWith(Cache().langFlagObject, &LanguageFlag::Code, code); }
const Recommendation* Game(int id) { return FirstWith(Games(), &Recommendation::Id, id); }
// The name compared here is GameId, the same field that GameRecommendationName returns, so its
// result can be passed back as `byName`.
const Recommendation* Game(const QString& name) { return FirstWith(Games(), &Recommendation::GameId, name); }

// Also takes the -1 of a failed search. With 3 videos, position 2 is last (2 + 1 >= 3), while -1
// is not (0 >= 3 is false). With an empty list the answer is true for -1 as well.
bool IsLastPosition(int position) { return position + 1 >= std::ssize(Videos()); }

// Wraps around by position. With 3 videos, position 0 leads to 1 and position 2 back to 0; an
// unknown URL has position -1, which leads to -1 + 1 = 0. A single video follows itself, and with
// an empty list At gives null.
const Video* VideoAfter(const QString& url) {
  const int position = IndexWith(Videos(), &Video::VideoURL, url);
  return At(Videos(), IsLastPosition(position) ? 0 : position + 1);
}

}  // namespace

std::vector<int> ContentQueries::GetAllFlagIDS() const { return Column(Cache().langFlagObject, &LanguageFlag::ID); }

std::optional<QString> ContentQueries::GetFlagURL(int id) const { return FieldOf(Flag(id), &LanguageFlag::flagURL); }

// The code must match exactly, including case, since QString's == is case-sensitive.
std::optional<QString> ContentQueries::GetFlagURL(const QString& code) const {
  return FieldOf(Flag(code), &LanguageFlag::flagURL);
}

std::optional<QString> ContentQueries::GetFlagLangCode(int id) const { return FieldOf(Flag(id), &LanguageFlag::Code); }

std::optional<QString> ContentQueries::GetFlagLangName(int id) const {
  return FieldOf(Flag(id), &LanguageFlag::Language);
}

// Comparing an optional with 1 is false when it is empty, so an unknown language counts as
// inactive.
bool ContentQueries::GetFlagIsActive(int id) const { return FieldOf(Flag(id), &LanguageFlag::IsActive) == 1; }

std::optional<int> ContentQueries::GetFlagVersion(int id) const { return FieldOf(Flag(id), &LanguageFlag::Version); }

std::optional<int> ContentQueries::GetFlagVersion(const QString& code) const {
  return FieldOf(Flag(code), &LanguageFlag::Version);
}

// This list and the three below read the same records in the same order, so index 2 in each
// belongs to the same interest.
QStringList ContentQueries::InterestImagesUrl() const {
  return Column(Cache().playerInterestData, &PlayerInterestData::PictureUrl);
}

std::vector<int> ContentQueries::InterestIDS() const {
  return Column(Cache().playerInterestData, &PlayerInterestData::InterestID);
}

QStringList ContentQueries::InterestNames() const {
  return Column(Cache().playerInterestData, &PlayerInterestData::Name);
}

QStringList ContentQueries::InterestDisplayNames() const {
  return Column(Cache().playerInterestData, &PlayerInterestData::DisplayName);
}

QStringList ContentQueries::AvailableGrades() const { return Column(Cache().gradeObject, &GradeObject::LocalisedText); }

// Runs parallel to AvailableGrades: the number at an index belongs to the text at that index.
std::vector<int> ContentQueries::AvailableGradeInt() const { return Column(Cache().gradeObject, &GradeObject::Grade); }

// Looks up by the grade number, not by a position in AvailableGrades.
QString ContentQueries::GetLocalizedGrade(int gradeNO) const {
  return FieldOf(FirstWith(Cache().gradeObject, &GradeObject::Grade, gradeNO), &GradeObject::LocalisedText)
      .value_or("");
}

QStringList ContentQueries::AvailableSubjects() const { return Column(Subjects(), &SubjectObject::SubjectName); }

QStringList ContentQueries::AvailableSubjectsIdentifier() const {
  return Column(Subjects(), &SubjectObject::Identifier);
}

QStringList ContentQueries::AvailableSubjectsImagesURL() const {
  return Column(Subjects(), &SubjectObject::SubjectImageUrl);
}

// An unknown identifier gives index -1, for which QStringList::value returns an empty string
// instead of failing as operator[] would.
QString ContentQueries::LocalizeSubjectName(const QString& identifier) const {
  return AvailableSubjects().value(GetSubjectIdentifierIndex(identifier));
}

// With 4 subjects, index -1 gives position 3, and index 4 gives position 0. Any index further out
// lands on the same two ends, as this is no modulo: 6 also gives 0. With no subjects, value is
// asked for -1 or 0 and returns an empty string.
QString ContentQueries::LocalizeSubjectName(int index) const {
  const QStringList names = AvailableSubjects();
  if (index < 0) return names.value(names.size() - 1);
  return names.value(index < names.size() ? index : 0);
}

int ContentQueries::GetSubjectIdentifierIndex(const QString& identifier) const {
  return IndexWith(Subjects(), &SubjectObject::Identifier, identifier);
}

// Matches the display text exactly, so the text must be in the language of the cached subjects. If
// two subjects share a text, the first one wins.
int ContentQueries::GetSubjectIdentifierIndexViaLocalize(const QString& localizeText) const {
  return IndexWith(Subjects(), &SubjectObject::SubjectName, localizeText);
}

// Uses the position found among the names to index the identifiers, which works because both come
// from the same subject list.
QString ContentQueries::GetSubjectIdentifierViaLocalize(const QString& localizeText) const {
  return AvailableSubjectsIdentifier().value(GetSubjectIdentifierIndexViaLocalize(localizeText));
}

// nullopt means that the subject itself is not in the list; a subject without sub-subjects gives
// an empty list instead.
std::optional<QStringList> ContentQueries::PreschoolSubject(const QString& identifier) const {
  const int index = GetSubjectIdentifierIndex(identifier.isEmpty() ? "preschool" : identifier);
  return FieldOf(At(Subjects(), index), &SubjectObject::SubSubjectList);
}

std::vector<int> ContentQueries::GameRecommendationIDs() const { return Column(Games(), &Recommendation::Id); }

// Same order as GameRecommendationIDs, so the two can be read side by side.
QStringList ContentQueries::GameRecommendationName() const { return Column(Games(), &Recommendation::GameId); }

std::optional<QString> ContentQueries::GameRecommendationName(int id) const {
  return FieldOf(Game(id), &Recommendation::GameId);
}

std::optional<QString> ContentQueries::GameRecommendationIconUrl(int id) const {
  return FieldOf(Game(id), &Recommendation::IconURL);
}

std::optional<QString> ContentQueries::GameRecommendationIconUrl(const QString& byName) const {
  return FieldOf(Game(byName), &Recommendation::IconURL);
}

std::optional<QString> ContentQueries::GameRecommendationGameUrl(int id) const {
  return FieldOf(Game(id), &Recommendation::GameURL);
}

std::optional<QString> ContentQueries::GameRecommendationGameUrl(const QString& byName) const {
  return FieldOf(Game(byName), &Recommendation::GameURL);
}

std::optional<int> ContentQueries::GameRecommendationPriority(int id) const {
  return FieldOf(Game(id), &Recommendation::Priority);
}

std::optional<int> ContentQueries::GameRecommendationPriority(const QString& byName) const {
  return FieldOf(Game(byName), &Recommendation::Priority);
}

// Reads the separate `current` record, not the recommended list, so the running game need not
// appear among the ids above.
QString ContentQueries::CurrentGameLink() const {
  return FieldOf(Cache().gameRecommendation.current, &Recommendation::IconURL).value_or("");
}

int ContentQueries::GameRecommendationVersion() const {
  return FieldOf(Cache().gameRecommendation.current, &Recommendation::Version).value_or(0);
}

// These ids are the keys for the lookups by id below, while the Next... methods take a video's
// URL.
std::vector<int> ContentQueries::VideosDetailIDs() const { return Column(Videos(), &Video::Id); }

std::optional<QString> ContentQueries::VideoThumbnailUrl(int id) const {
  return FieldOf(FirstWith(Videos(), &Video::Id, id), &Video::VideoThumbnailURL);
}

std::optional<QString> ContentQueries::VideoTitle(int id) const {
  return FieldOf(FirstWith(Videos(), &Video::Id, id), &Video::VideoTitle);
}

std::optional<int> ContentQueries::VideoLength(int id) const {
  return FieldOf(FirstWith(Videos(), &Video::Id, id), &Video::VideoLength);
}

std::optional<int> ContentQueries::NoOfChunksInVideo(int id) const {
  return FieldOf(FirstWith(Videos(), &Video::Id, id), &Video::NoOfVideoChunks);
}

std::optional<QString> ContentQueries::VideoUrl(int id) const {
  return FieldOf(FirstWith(Videos(), &Video::Id, id), &Video::VideoURL);
}

// This and the four methods below share VideoAfter, so for one URL they describe the same
// following video as long as the cached list stays the same.
std::optional<QString> ContentQueries::NextVideoThumbnailUrl(const QString& videoURL) const {
  return FieldOf(VideoAfter(videoURL), &Video::VideoThumbnailURL);
}

std::optional<QString> ContentQueries::NextVideoTitle(const QString& videoURL) const {
  return FieldOf(VideoAfter(videoURL), &Video::VideoTitle);
}

std::optional<int> ContentQueries::NextVideoLength(const QString& videoURL) const {
  return FieldOf(VideoAfter(videoURL), &Video::VideoLength);
}

std::optional<int> ContentQueries::NoOfChunksInNextVideo(const QString& videoURL) const {
  return FieldOf(VideoAfter(videoURL), &Video::NoOfVideoChunks);
}

std::optional<QString> ContentQueries::NextVideoURL(const QString& videoURL) const {
  return FieldOf(VideoAfter(videoURL), &Video::VideoURL);
}

// If an id occurs more than once, its first position decides, even when a later one is at the end.
bool ContentQueries::IsLastVideo(int id) const { return IsLastPosition(IndexWith(Videos(), &Video::Id, id)); }

bool ContentQueries::IsLastVideo(const QString& videoURL) const {
  return IsLastPosition(IndexWith(Videos(), &Video::VideoURL, videoURL));
}

}  // namespace brenzo
