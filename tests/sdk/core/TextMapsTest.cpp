/*
 * Checks the tables that turn wire texts, ids and locales into the SDK's enumerations and back,
 * above all what they give for input they don't know.
 */
#include "sdk/core/Constants.h"
#include "sdk/core/Enumerations.h"
#include "sdk/network/QuestionManager.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using TextMaps = RuntimeTest;

TEST_F(TextMaps, WireTextsAreReadLenientlyAndTutorialIdsExactly) {
  EXPECT_EQ(Subject::GetSubjectType(" CODING "), SubjectType::Programming);
  // An unknown subject falls back to Math, as does a number outside the enumeration on the way
  // back.
  EXPECT_EQ(Subject::GetSubjectType("science"), SubjectType::Math);
  EXPECT_EQ(Subject::GetStringFromSubjectType(static_cast<SubjectType>(-1)), "math");
  EXPECT_EQ(Gender::GetGenderType("FEMALE"), GenderType::Female);
  EXPECT_EQ(QuestionStyle::GetQuestionStyleType("birdsEye "), QuestionStyleType::Birdseye);
  // The last group has 13 digits, one more than a UUID has, and the id is matched exactly as
  // written.
  EXPECT_EQ(TutorialIds::GetTutorialIdBySubtopicId("0974f8a8-5bb6-4137-8629-154fc69848fa2"), TutorialId::DeleteButton);
  EXPECT_EQ(TutorialIds::GetTutorialIdBySubtopicId("0974F8A8-5BB6-4137-8629-154FC69848FA"), TutorialId::None);
  EXPECT_EQ(QuestionManager::GetTutorialId(12, SubjectType::Programming), TutorialId::TurnsHybrid);
  EXPECT_EQ(QuestionManager::GetTutorialId(4, SubjectType::Math), TutorialId::None);
}

TEST_F(TextMaps, TheDevicesLocaleGivesALegacyLanguageCode) {
  // Hebrew gives a single text that holds two codes, Norwegian Bokmål becomes "no", and a language
  // without an entry falls back to "en".
  for (const auto& [locale, code] : {std::pair{"da-DK", "da"}, {"nb-NO", "no"}, {"he-IL", "he, iw"}, {"sw-KE", "en"}}) {
    device.facts.locale = locale;
    EXPECT_EQ(Constants::GetLanguage(Constants::SystemLanguage()), code);
  }
}

}  // namespace
}  // namespace brenzo
