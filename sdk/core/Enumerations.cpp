/*
 * Translates between wire texts and enumeration members by position in a table. MemberFor searches
 * a table and casts the index to the member; TextFor goes the other way. A member added to or
 * moved within an enumeration therefore needs the same change in its table. Genders, subjects and
 * styles are normalised before the search, tutorial ids are not.
 */
#include "sdk/core/Enumerations.h"

#include <span>

namespace brenzo {
namespace {

// Each table is in the order of its enumeration.
constexpr const char* kGenders[] = {"unknown", "male", "female"};
// These texts are also what GetStringFromSubjectType writes, so changing one changes both
// directions.
constexpr const char* kSubjects[] = {"math", "prog", "preschool"};
constexpr const char* kStyles[] = {"standalone", "integrated", "picture", "birdseye", "gridbuttons", "colorgrid"};
// The last four really are one character longer than a UUID.
constexpr const char* kTutorialSubtopics[] = {"",
                                              "4a8fd8db-c7f2-410c-97ee-d88340cce72a",
                                              "7eaa1f21-74ff-499e-9dc1-ac861d1182f6",
                                              "0974f8a8-5bb6-4137-8629-154fc69848fa",
                                              "573ff926-cf4d-40b9-af82-9454ee9b2bf1",
                                              "1602e1d1-e62d-4c49-a576-dcc6410faf28",
                                              "573ff926-cf4d-40b9-af82-9454ee9b2bf1a",
                                              "0974f8a8-5bb6-4137-8629-154fc69848fa2",
                                              "573ff926-cf4d-40b9-af82-9454ee9b2bf12",
                                              "0974f8a8-5bb6-4137-8629-154fc69848fa3"};

template <class Enum>
Enum MemberFor(const QString& text, std::span<const char* const> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (text == texts[i]) return static_cast<Enum>(i);
  }
  // The value-initialised member is number 0, the same one that the first table entry stands for.
  return Enum{};
}

template <class Enum>
QString TextFor(Enum member, std::span<const char* const> texts) {
  // A negative member would become a huge index here, so the one bound check below covers both
  // ends.
  const auto index = static_cast<std::size_t>(member);
  return texts[index < texts.size() ? index : 0];
}

QString Normalised(const QString& text) { return text.trimmed().toLower(); }

}  // namespace

GenderType Gender::GetGenderType(const QString& text) { return MemberFor<GenderType>(Normalised(text), kGenders); }

QString Gender::GetStringFromGenderType(GenderType gender) { return TextFor(gender, kGenders); }

SubjectType Subject::GetSubjectType(const QString& text) {
  const QString name = Normalised(text);
  // "coding" is a second name for Programming and is only read: writing the member back gives
  // "prog".
  return name == "coding" ? SubjectType::Programming : MemberFor<SubjectType>(name, kSubjects);
}

QString Subject::GetStringFromSubjectType(SubjectType subject) { return TextFor(subject, kSubjects); }

QuestionStyleType QuestionStyle::GetQuestionStyleType(const QString& text) {
  return MemberFor<QuestionStyleType>(Normalised(text), kStyles);
}

TutorialId TutorialIds::GetTutorialIdBySubtopicId(const QString& subtopicId) {
  // The whole text has to match, so an id with one extra character is not mistaken for the shorter
  // id it begins with.
  return MemberFor<TutorialId>(subtopicId, kTutorialSubtopics);
}

}  // namespace brenzo
