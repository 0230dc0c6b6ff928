/*
 * Checks which parameters reach the device when events are logged. The fixture fills the settings,
 * session and user cache that common parameters are drawn from. StartService has to run before an
 * event is logged, since earlier ones are dropped. Values arrive as text, whatever type they were
 * given in.
 */
#include "app/services/AppSession.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "sdk/manager/SdkCache.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

class AnalyticsTest : public RuntimeTest {
 protected:
  AnalyticsTest() {
    // The game name is set before the restart, so the new runtime starts with it.
    settings["BrenzoGameName"] = "Game";
    RestartRuntime();
    Session() = {.sessionId = "session", .previousScreen = "HomeScreen"};
    Cache().currLang.language = "en_us";
    Cache().user.emplace().Id = 7;
    Cache().user->Email = "parent@example.com";
  }

  void StartService() {
    Vantor();
    clock.Step();
  }
};

TEST_F(AnalyticsTest, AnEventCarriesItsOwnParametersAndThenTheCommonOnes) {
  StartService();
  // An absent value is left out instead of being sent empty, and true is sent as True.
  EventParameters own{{"level", 3}, {"absent", std::nullopt}, {"is_correct_ans", true}};
  Analytics().LogBrenzoEvent(EventName::MathLab_subtopicChangeSuceess, own);

  // The call empties the set it is handed, so a caller needs a new one for a second event.
  EXPECT_TRUE(own.IsEmpty());
  EXPECT_EQ(device.events.back().name, "MathLab_subtopicChangeSuceess");
  const AnalyticsParameters expected{
      {"level", "3"},
      {"is_correct_ans", "True"},
      {"session_id", "session"},
      {"user_id", "7"},
      {"email_id", "parent@example.com"},
      {"current_player_id", "0"},
      {"current_game", "Game"},
      {"current_sdk_version", "5.0"},
      {"current_language", "en_us"},
      {"current_locale", "en-us"},
      {"orientation", "portrait"},
      {"current_osVersion", "Test OS 1.0"},
      {"device_model", "Test Model"},
      {"previous_screen", "HomeScreen"},
      {"game_segment", "1"},
      {"current_platform", "Android"},
  };
  EXPECT_EQ(device.events.back().parameters, expected);
}

TEST_F(AnalyticsTest, OnboardingEventsAndUserPropertiesHaveTheirOwnSets) {
  StartService();
  Analytics().LogOnBoardingBrenzoEvent(EventName::GetStarted_reached);
  EXPECT_EQ(device.events.back().parameters.size(), 11U);
  EXPECT_FALSE(device.events.back().Parameter("email_id"));

  Analytics().BrenzoLogInEvent({{"is_user", "1"}, {"absent", std::nullopt}});
  EXPECT_EQ(device.properties.size(), 13U);
  EXPECT_EQ(device.properties["user_id"], "7");
  EXPECT_FALSE(device.properties.contains("previous_screen"));
}

TEST_F(AnalyticsTest, EarlyEventsAndThoseThatRepeatACommonParameterAreLost) {
  Analytics().LogBrenzoEvent(EventName::HomeScreen_Reached);
  StartService();
  // One collision loses the whole event, not just the parameter. Both user_id and session_id are
  // common ones, so the start-up event is all that remains.
  Analytics().LogBrenzoEvent(EventName::HomeScreen_Reached, {{"user_id", 1}});
  Analytics().LogOnBoardingBrenzoEvent(EventName::HomeScreen_Reached, {{"session_id", "mine"}});
  EXPECT_EQ(device.EventNames(), QStringList{"InitializeVantor"});
}

}  // namespace
}  // namespace brenzo
