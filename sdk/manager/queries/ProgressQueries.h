#pragma once

#include <optional>

#include <QStringList>

#include "sdk/core/OrderedMap.h"

namespace brenzo {

// Where the child stands: in the cached question set, in the subtopic order and in tracing.
class ProgressQueries {
 public:
  // Empty when no question set is cached.
  QString QuestionStyle() const;
  void ResetNoOfAskedQuest();
  // Safe on any thread.
  void AskedQuestionFromSubtopic(int askedQuestion);
  // Whether the cached question set is used up.
  bool ChangeSubtopic() const;

  // The first subtopic comes after the last. Nothing without a progression or a current subtopic.
  std::optional<QString> GetNextSubtopic() const;
  QString FirstMathSubtopic() const;
  QString FirstProgSubtopic() const;
  bool isSubtopicAvailable(const QString& subtopicID) const;

  // `subType` is "ABC" (also when empty) or "123". What is not there gives an empty answer.
  QString GetLastTracingShape(const QString& subType) const;
  // The position after the character that was submitted last; 0 at the start and after the end.
  int GetLasstSubmittedTracingIndex(const QString& subType) const;
  QStringList GetTracingABCKeys() const;
  QStringList GetTracingNumericKeys() const;
  OrderedMap<int> GetTracingPlayedDict(const QString& subType) const;
  int NoOfTracingCompletion(const QString& subType, const QString& character) const;
  QString GetTraingCharMainAudioClipName(const QString& subType, const QString& character) const;
  QString GetTraingCharLetterClipName(const QString& subType, const QString& character) const;
  QString GetTraingCharPhoneticClipName(const QString& subType, const QString& character) const;
  QString GetTraingCharObjName(const QString& subType, const QString& character) const;
  QString GetTraingCharImageName(const QString& subType, const QString& character) const;
};

}  // namespace brenzo
