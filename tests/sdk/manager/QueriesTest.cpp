/*
 * Fills the SDK's cache with replies and checks what the query methods make of them, without
 * waiting for a request. Cached() replaces what is held for one kind of reply, and later queries
 * read from it. Some state outlives a replacement, such as the chosen player in the preferences
 * and the position in the question list, so the order of the steps within a test matters.
 */
#include <thread>

#include "engine/storage/Preferences.h"
#include "sdk/manager/facades/QuestionInterface.h"
#include "sdk/manager/facades/SetupInterface.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

using enum SdkEntities;
using testing::ElementsAre;
using Queries = SdkTest;

TEST_F(Queries, AnEmptyCacheGivesDefaultsOrNoValue) {
  BrenzoDLLManager& sdk = Sdk();
  EXPECT_EQ(sdk.GetCurrentPlayerSubject() + sdk.GetCurrentPlayerName() + sdk.GetCurrentPlayerAvatarName(),
            "DemoMathsPlayerDemoEmma");
  EXPECT_EQ(sdk.GetCurrentPlayerGrade(), 10);
  EXPECT_EQ(sdk.LocalizeText("key"), "key");
  // These return optionals, so the condition is false only if none of them holds a value.
  EXPECT_FALSE(sdk.UserLanguage() || sdk.GetPlayerNameOfIndex(0) || sdk.GetNextSubtopic() || sdk.PreschoolSubject() ||
               sdk.NextVideoURL("x") || sdk.GetFlagURL(1) || QuestionInterface::AskQuestion());
  EXPECT_FALSE(sdk.ChangeSubtopic() || sdk.HasStatistics() || sdk.IsPlayerNameExist("x", true) ||
               sdk.CheckSplashVideoAvailable() || sdk.CheckSoundAssetsAvailable());
  // Joined texts are empty only if each part is empty, so one comparison covers the whole group.
  // Subject indexes -1 and 0 are both out of range here.
  EXPECT_EQ(sdk.OnboardingVideoURL() + sdk.LocalizeSubjectName(-1) + sdk.LocalizeSubjectName(0) +
                sdk.FirstProgSubtopic() + sdk.GetLastTracingShape("") + sdk.GetMathlabKeyFromValue("x") +
                sdk.GetDefaultProgSubtopic() + sdk.CurrentGameLink() + sdk.GetSoundAssetPersistandPath(),
            "");
}

TEST_F(Queries, TheCurrentPlayerIsTheChosenOneOrElseTheFirst) {
  // The null entry is dropped, which leaves two players: Åse at index 0 and Bo at index 1.
  const QString players = R"({"players":[{"Id":4,"Nickname":"Åse"},null,{"Id":9,"Nickname":"Bo"}]})";
  Cached(ALL_PLAYERS, players);
  EXPECT_EQ(Sdk().GetCurrentPlayerID(), 4);
  // Falling back to the first player is not written down as a choice.
  EXPECT_FALSE(Prefs().HasKey("CurrentPlayerID"));
  // Names match without regard to case, for Å as well. With false, the current player Åse is left
  // out of the search, while Bo is still found. Blanks are not trimmed, so "Bo " is unknown.
  EXPECT_TRUE(Sdk().IsPlayerNameExist("åSE"));
  EXPECT_FALSE(Sdk().IsPlayerNameExist("åSE", false) || Sdk().IsPlayerNameExist("Bo "));
  EXPECT_TRUE(Sdk().IsPlayerNameExist("bo", false));

  Sdk().SetCurrentPlayer(1);
  // Index 2 is past the end and leaves the earlier choice of Bo in place. That choice also
  // survives the restart, after which only the list has to be cached again.
  Sdk().SetCurrentPlayer(2);
  Restart();
  Cached(ALL_PLAYERS, players);
  EXPECT_EQ(Sdk().GetCurrentPlayerName(), "Bo");

  // Caching a single player stores its id as the current one but adds nothing to the list, so the
  // count stays 2.
  Cached(PLAYER, R"({"Id":11})");
  EXPECT_EQ(Prefs().GetInt("CurrentPlayerID"), 11);
  EXPECT_EQ(Sdk().PlayersCount(), 2);
  Cached(ALL_PLAYERS, "{}");
  EXPECT_EQ(Sdk().GetCurrentPlayerID(), 0);
}

TEST_F(Queries, OnlyTheGeneralReaderIgnoresCaseAndReadsDates) {
  // This reader wants the exact member name, so "playercount" is not found and the count is 0. An
  // unknown member does no harm.
  Cached(GLOBAL_CONFIG, R"({"playercount":3,"DefaultPlayerCreate":2,"Tallyo":1,"unknown":[{}]})");
  EXPECT_EQ(Sdk().MaxPlayerCount(), 0);
  EXPECT_FALSE(Sdk().CanCreateDefaultPlayer());
  EXPECT_TRUE(Sdk().CanEnableTallyo());

  // The player reply goes through the more lenient reader: "nickname" is accepted in lower case,
  // and the date is read despite its seven fraction digits.
  Cached(PLAYER, R"({"id":1,"Id":2,"nickname":"Bo","CreatedDate":"2024-03-05T10:00:00.1234567Z"})");
  EXPECT_EQ(Sdk().GetCurrentPlayerID(), 2);
  EXPECT_EQ(Sdk().GetCurrentPlayerName(), "Bo");
  EXPECT_EQ(Sdk().GetCurrentPlayerCreatedDate().date(), QDate(2024, 3, 5));
  Cached(ALL_PLAYERS, R"({"players":[{"Id":2,"CreatedDate":"2024-03-05T10:00:00Z"}]})");
  // The list of players does not read the date, so the current player has the default, the first
  // day of year 1.
  EXPECT_EQ(Sdk().GetCurrentPlayerCreatedDate().date(), QDate(1, 1, 1));
}

TEST_F(Queries, QuestionsComeInOrderFromTheFirstTemplate) {
  const QString set = R"({"tutorial":true,"templates":[{"vhNum":2,"text":"first"},{"text":"second"}],"qList":[
      {"id":5,"topic":"Addition","options":["1",null,3],"answer":[2],"varVals":{"b":"x","a":3,"c":true}},
      null, {"id":6}]})";
  Cached(QUESTIONS, set);
  std::optional<Question> first;
  // Asks from another thread than the one that filled the cache. The join makes the result visible
  // before it is checked.
  std::thread([&first] { first = QuestionInterface::AskQuestion(); }).join();
  ASSERT_TRUE(first);
  // Joins id 5, the text of the first template, and the topic in lower case followed by that
  // template's vhNum 2.
  EXPECT_EQ(first->id + first->text + first->VHName, "5firstaddition2");
  // A null option becomes an empty text instead of vanishing, so the indexes in "answer" still
  // point at the right option.
  EXPECT_THAT(first->options, ElementsAre("1", "", "3"));
  EXPECT_TRUE(first->varVals == TextMap({{"b", "x"}, {"a", "3"}, {"c", "true"}}));
  EXPECT_TRUE(QuestionInterface::IsTutorialQuestion(""));
  EXPECT_FALSE(Sdk().ChangeSubtopic());

  // The null between the two questions is passed over. Question 6 is the last, so ChangeSubtopic()
  // turns true after it.
  EXPECT_EQ(QuestionInterface::AskQuestion().value().id, "6");
  EXPECT_TRUE(Sdk().ChangeSubtopic());
  // Caching the set again does not rewind the position. Only the reset below makes question 5 come
  // round again.
  Cached(QUESTIONS, set);
  EXPECT_FALSE(QuestionInterface::AskQuestion());
  Sdk().ResetSubtopicQuestionIndex();
  EXPECT_EQ(QuestionInterface::AskQuestion().value().id, "5");

  // Without a usable template there is no question, even though the list has entries.
  for (const char* unusable : {R"({"qList":[{},{}]})", R"({"templates":[null],"qList":[{},{}]})"}) {
    Cached(QUESTIONS, unusable);
    EXPECT_FALSE(QuestionInterface::AskQuestion());
  }
}

TEST_F(Queries, TheNextSubtopicGoesBySequenceAndElseByPosition) {
  const auto after = [](const QString& current) {
    Cached(SUBTOPIC, R"({"Subtopic":")" + current + R"("})");
    return Sdk().GetNextSubtopic().value_or("none");
  };
  // Sequence numbers and list order disagree on purpose here. By position b would follow a, but c
  // with sequence 1 is expected, and d leads to b with sequence 0. An unknown current subtopic
  // also gives b, while an empty one gives no value.
  Cached(SUBTOPIC_PROGRESSION, R"({"questionprogressionlist":[{"subtopic_id":"a","sequence":9},
      {"subtopic_id":"b","sequence":0},{"subtopic_id":"c","sequence":1},{"subtopic_id":"d","sequence":8}]})");
  EXPECT_EQ(after("a"), "c");
  EXPECT_EQ(after("c"), "d");
  EXPECT_EQ(after("d"), "b");
  EXPECT_EQ(after("unknown"), "b");
  EXPECT_EQ(after(""), "none");
}

TEST_F(Queries, TracingResumesAfterTheLastCharacter) {
  // The characters are played in the order C, A, B. After A at index 1 tracing resumes at 2. After
  // B at index 2 it would be 3, which is past the end, so it starts again at 0.
  for (const auto& [last, resumeAt] : {std::pair{"", 0}, {"A", 2}, {"B", 0}}) {
    Cached(TRACING_PROGRESSION, QString(R"([{"SubSubject":"ABC","LastSubmitted":"%1",
        "Played":{"C":{},"A":{"count":3,"objectName":"apple"},"B":{}}}])")
                                    .arg(last));
    EXPECT_EQ(Sdk().GetLasstSubmittedTracingIndex(""), resumeAt);
  }
  EXPECT_THAT(Sdk().GetTracingABCKeys(), ElementsAre("C", "A", "B"));
  EXPECT_EQ(Sdk().GetTracingPlayedDict("ABC").Value("A"), 3);
  EXPECT_EQ(Sdk().GetTraingCharObjName("", "A"), "apple");
  EXPECT_EQ(Sdk().NoOfTracingCompletion("123", "A"), 0);
}

TEST_F(Queries, TheMathlabCatalogueIsShortenedOutsideMaths) {
  // "Sub" holds its levels as JSON inside a string, and subtopic y must be found there as well.
  ASSERT_TRUE(SetupInterface::CachedMathlabData(
      R"({"Add":{"1":[{"subtopic_id":"x"}],"2":[],"3":[]},"Sub":"{\"1\":[{\"subtopic_id\":\"y\"}]}"})"));
  EXPECT_EQ(Sdk().GetMathsOperationName("y"), "Sub");
  EXPECT_EQ(Sdk().SavedSubtopicMathlab("Add", 1, 0), "x");
  // The call above also remembered its result, and this one reads it back.
  EXPECT_EQ(Sdk().SubtopicSavedByMathlab(), "x");
  EXPECT_EQ(Sdk().FetchSubtopicForMathlab("Add", 1, 1), "");
  Cached(PLAYER, R"({"Subject":" Coding "})");
  // With a subject other than maths, just the first operation and two of its three levels are
  // offered.
  EXPECT_THAT(Sdk().OperationList(), ElementsAre("Add"));
  EXPECT_THAT(Sdk().OperationLevels("Add"), ElementsAre("1", "2"));
  Sdk().ChangeMathlabTopic("T", {});
  EXPECT_TRUE(Sdk().OperationList().isEmpty());
}

TEST_F(Queries, StatisticsAverageThePractisedSubjects) {
  // The total is 10 + 4 = 14, since entries without an amount add nothing. The percentage averages
  // the subjects that have an amount, without weighting: (90 + 75) / 2 = 82.5, cut to 82.
  Cached(STATS, R"({"subjectStat":[{"subject":"math","amount":10,"correct":90},{"subject":"prog","correct":50},
      {"subject":"preschool","amount":4,"correct":75},{"subject":"science","correct":5}],
      "weekStat":[{"correct":3},{"correct":1}]})");
  EXPECT_EQ(Sdk().TotalAmountOfQuestionsStat(), 14);
  EXPECT_EQ(Sdk().QuestionsAnswerPercentage(), 82);
  EXPECT_EQ(Sdk().ProgPercentage(), 50);
  EXPECT_EQ(Sdk().NoOfPreSchoolQuestionsStat(), 4);
  EXPECT_EQ(Sdk().MathsPercentage(), 5);
  EXPECT_THAT(Sdk().WeeklyCorrectAnswerPercentage(), ElementsAre(3, 1));
}

TEST_F(Queries, ServerDrivenTextsAreFoundByKeyAndBySection) {
  Cached(DYNAMIC_LANG, R"([
      {"Type":"T","SubType":"S","Data":[
        {"Key":"k","Value":"early"}, {"Key":"n","Value":1}, {"Key":"n","Value":2}, {"Key":"n","Value":"3"},
        {"Key":"big","Value":5000000000}, {"Key":"flag","Value":true}, {"Key":"null","Value":null},
        {"Key":"pic","Value":"https://x/a.MP4","MetaData":[{"Key":"m","Value":"v","Color":"red"}]}, {"Key":"pic"},
        {"Key":"film","Value":"http://x/a.mp4?b"}, {"Key":"ftp","Value":"ftp://x/a.mp4"}]},
      {"Type":"T","SubType":"S","Data":[{"Key":"k","Value":"late"},{"Key":"k","Value":"later"}]}, {"Type":"Empty"}])");
  // The later section wins over the earlier one, but within a section the first entry with the key
  // is taken, so neither "early" nor "later" appears.
  EXPECT_EQ(Sdk().LocalizeText("k"), "late");
  // Values that are not text are turned into text: 1, "True" and "null". Keys are case-sensitive,
  // so "K" is not found and comes back itself.
  EXPECT_EQ(Sdk().LocalizeText("n") + Sdk().LocalizeText("flag") + Sdk().LocalizeText("null") + Sdk().LocalizeText("K"),
            "1TruenullK");
  // Unlike the text lookup, which takes the first n, this one gives the last that is a number. The
  // text "3" does not count.
  EXPECT_EQ(Sdk().GetIntValueFromDynamicJson("T", "S", "n"), 2);
  // 5000000000 does not fit in 32 bits and gives 0, as does an unknown section.
  EXPECT_EQ(Sdk().GetIntValueFromDynamicJson("T", "S", "big") + Sdk().GetIntValueFromDynamicJson("T", "?", "n"), 0);
  EXPECT_TRUE(Sdk().GetBoolValueFromDynamicJson("T", "S", "flag"));
  // Only entries with a text value count, so n appears once, through "3". The http and https
  // addresses are left out, but the ftp one is treated as plain text.
  EXPECT_THAT(Sdk().OnboardingKey("T", "S"), ElementsAre("k", "n", "ftp"));
  EXPECT_THAT(Sdk().OnboardingImagesURL("T", "S"), ElementsAre("https://x/a.MP4"));
  EXPECT_EQ(Sdk().OnboardingVideoURL(), "http://x/a.mp4?b");
  // The second "pic" has no metadata and must not hide the first.
  EXPECT_EQ(Sdk().GiftBadgeImageColor("T", "S", "pic", "m"), "red");
  EXPECT_FALSE(Sdk().IsKeyAvailableInMetadata("T", "S", "k", "m"));
}

TEST_F(Queries, VideosAndSubjectsWrapAround) {
  Cached(VIDEO_CONTENT, R"({"video":[{"Id":1,"VideoURL":"a"},{"Id":2,"VideoURL":"b"}]})");
  // After a comes b, after the last one comes a again, and an unknown address starts at the first.
  EXPECT_EQ(*Sdk().NextVideoURL("a") + *Sdk().NextVideoURL("b") + *Sdk().NextVideoURL("?"), "baa");
  EXPECT_TRUE(Sdk().IsLastVideo(2));
  EXPECT_FALSE(Sdk().IsLastVideo("a") || Sdk().IsLastVideo("?") || Sdk().VideoUrl(3));

  Cached(SUBJECTS, R"([{"SubjectName":"M","Identifier":"math"},
      {"SubjectName":"P","Identifier":"preschool","SubSubjectList":["ABC"]}])");
  // Indexes do not wrap by remainder: 7 is past the end and gives the first subject, while -1
  // gives the last.
  EXPECT_EQ(Sdk().LocalizeSubjectName(7) + Sdk().LocalizeSubjectName(-1) + Sdk().LocalizeSubjectName("math"), "MPM");
  EXPECT_EQ(Sdk().GetSubjectIdentifierViaLocalize("P"), "preschool");
  EXPECT_EQ(Sdk().GetSubjectIdentifierIndexViaLocalize("p"), -1);
  EXPECT_THAT(Sdk().PreschoolSubject().value(), ElementsAre("ABC"));
}

}  // namespace
}  // namespace brenzo
