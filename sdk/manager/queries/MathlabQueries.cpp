/*
 * Reads the math lab's topics from the cache, where operations lead to levels and levels to lists
 * of topics. The current player's subject decides how much of that catalogue the operation and
 * level lists show, while a direct topic lookup is not narrowed. One chosen subtopic id can be
 * written to the preferences and read back later.
 */
#include "sdk/manager/queries/MathlabQueries.h"

#include "engine/storage/Preferences.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/queries/AccountQueries.h"
#include "sdk/manager/queries/Lookup.h"

namespace brenzo {
namespace {

constexpr const char* kSavedSubtopicKey = "CurrentPlayerSubtopicID";
// How many levels OperationLevels shows to a player whose subject is not maths.
constexpr int kLevelsOutsideMaths = 2;

// Levels are keyed by their number as text, so level 3 is found under "3". The result is a copy
// that callers may search freely.
std::vector<MathlabTopicData> TopicsOf(const QString& operation, int level) {
  return Cache().mathLabDataContainer.Value(operation).Value(QString::number(level));
}

}  // namespace

// Decides by the current player's subject, so the lists that depend on it can change when another
// player is chosen.
bool MathlabQueries::IsMathSubject() const {
  return Subject::GetSubjectType(AccountQueries().GetCurrentPlayerSubject()) == SubjectType::Math;
}

QStringList MathlabQueries::GetMathlabKeys() const { return Cache().mathLabKeyValuePair.Keys(); }

QStringList MathlabQueries::GetMathlabValues() const {
  QStringList values;
  for (const auto& [key, value] : Cache().mathLabKeyValuePair) values.append(value);
  return values;
}

// Relies on keys and values having the same order. An unknown text gives index -1 and so an empty
// string, and of two equal texts the first one's key is returned.
QString MathlabQueries::GetMathlabKeyFromValue(const QString& value) const {
  return GetMathlabKeys().value(GetMathlabValues().indexOf(value));
}

std::optional<QString> MathlabQueries::SelectedMathlabTopicID() const {
  return FieldOf(Cache().selectedMathlabTopic, &SelectedMathlabTopic::subtopic_id);
}

std::optional<QString> MathlabQueries::SelectedMathlabTopicName() const {
  return FieldOf(Cache().selectedMathlabTopic, &SelectedMathlabTopic::subtopic_name);
}

// Outside maths only the first operation is offered; mid copes with an empty list, so no check is
// needed.
QStringList MathlabQueries::OperationList() const {
  const QStringList operations = Cache().mathLabDataContainer.Keys();
  return IsMathSubject() ? operations : operations.mid(0, 1);
}

// Reads a container of its own, and is cut to one entry whatever the subject.
QStringList MathlabQueries::OperationListProg() const { return Cache().mathLabDataContainerProg.Keys().mid(0, 1); }

QStringList MathlabQueries::OperationLevels(const QString& operationName) const {
  const QStringList levels = Cache().mathLabDataContainer.Value(operationName).Keys();
  return IsMathSubject() ? levels : levels.mid(0, kLevelsOutsideMaths);
}

QStringList MathlabQueries::OperationLevelsSUbtopicName(const QString& operationName, int levelNumber) const {
  return Column(TopicsOf(operationName, levelNumber), &MathlabTopicData::subtopic_name);
}

// Matches OperationLevelsSUbtopicName index by index.
QStringList MathlabQueries::OperationLevelsSUbtopicID(const QString& operationName, int levelNumber) const {
  return Column(TopicsOf(operationName, levelNumber), &MathlabTopicData::subtopic_id);
}

// `subtopicNo` counts from 0, and a number outside the list gives an empty string.
QString MathlabQueries::FetchSubtopicForMathlab(const QString& operationName, int levelNumber, int subtopicNo) const {
  return OperationLevelsSUbtopicID(operationName, levelNumber).value(subtopicNo);
}

QString MathlabQueries::GetDefaultProgSubtopic() const { return FetchSubtopicForMathlab("Tutorials", 1, 0); }

// Searches only what OperationList offers, so outside maths just the first operation. The loops do
// not stop at a match: if "A" and then "B" hold the same id, the answer is "B".
QString MathlabQueries::GetMathsOperationName(const QString& viaSubtopicID) const {
  QString found;
  for (const QString& operation : OperationList()) {
    for (const auto& [level, topics] : Cache().mathLabDataContainer.Value(operation)) {
      if (FirstWith(topics, &MathlabTopicData::subtopic_id, viaSubtopicID)) found = operation;
    }
  }
  return found;
}

// Saves whatever was found, even an empty string, so each call replaces the id saved before.
QString MathlabQueries::SavedSubtopicMathlab(const QString& operationName, int levelNumber, int subtopicNo) {
  const QString subtopic = FetchSubtopicForMathlab(operationName, levelNumber, subtopicNo);
  Prefs().SetString(kSavedSubtopicKey, subtopic);
  return subtopic;
}

QString MathlabQueries::SubtopicSavedByMathlab() const { return Prefs().GetString(kSavedSubtopicKey); }

}  // namespace brenzo
