#pragma once

#include <QString>

namespace brenzo {

enum class RegistrationStatus { Registered, SkippedRegistration };
enum class GenderType { Unknown, Male, Female };
enum class SubjectType { Math, Programming, PreSchool };
enum class QuestionStyleType { Standalone, Integrated, Picture, Birdseye, Gridbuttons, Colorgrid };
enum class TutorialId {
  None,
  BirdsEyeLevelOne,
  BirdsEyePicture,
  BirdsEyeHybrid,
  BirdsEyeTurns,
  BirdsEyeIndex,
  BirdsEyeText,
  DeleteButton,
  TurnsHybrid,
  SelectInConsole
};

// Wire texts are read trimmed and without regard to case; an unknown one gives the enumeration's first member.

namespace Gender {
GenderType GetGenderType(const QString& text);
QString GetStringFromGenderType(GenderType gender);
}  // namespace Gender

namespace Subject {
SubjectType GetSubjectType(const QString& text);
QString GetStringFromSubjectType(SubjectType subject);
}  // namespace Subject

namespace QuestionStyle {
QuestionStyleType GetQuestionStyleType(const QString& text);
}  // namespace QuestionStyle

namespace TutorialIds {
using brenzo::TutorialId;
// The id is compared exactly.
TutorialId GetTutorialIdBySubtopicId(const QString& subtopicId);
}  // namespace TutorialIds

}  // namespace brenzo
