#pragma once

#include <optional>

#include <QStringList>

namespace brenzo {

// What the cache knows of the math lab's topics.
class MathlabQueries {
 public:
  bool IsMathSubject() const;

  // Topic keys and their display texts, in the reply's order.
  QStringList GetMathlabKeys() const;
  QStringList GetMathlabValues() const;
  // Empty when no topic has that display text.
  QString GetMathlabKeyFromValue(const QString& value) const;
  std::optional<QString> SelectedMathlabTopicID() const;
  std::optional<QString> SelectedMathlabTopicName() const;

  // The nested catalogue of operations, levels and topics. What is not there gives an empty answer.
  QStringList OperationList() const;
  QStringList OperationListProg() const;
  QStringList OperationLevels(const QString& operationName) const;
  QStringList OperationLevelsSUbtopicName(const QString& operationName, int levelNumber) const;
  QStringList OperationLevelsSUbtopicID(const QString& operationName, int levelNumber) const;
  QString FetchSubtopicForMathlab(const QString& operationName, int levelNumber, int subtopicNo) const;
  QString GetDefaultProgSubtopic() const;
  QString GetMathsOperationName(const QString& viaSubtopicID) const;
  // Also remembers the answer, for SubtopicSavedByMathlab.
  QString SavedSubtopicMathlab(const QString& operationName, int levelNumber, int subtopicNo);
  QString SubtopicSavedByMathlab() const;
};

}  // namespace brenzo
