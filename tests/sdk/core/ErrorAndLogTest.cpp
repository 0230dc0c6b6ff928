/*
 * Checks how errors are handed to listeners, which log lines are written at which level, and how
 * dates and time zones become text and numbers. The fixture's simulated device supplies the clock
 * and locale, and its log captures what is written.
 */
#include <nlohmann/json.hpp>

#include "sdk/core/BrenzoError.h"
#include "sdk/core/BrenzoLog.h"
#include "sdk/core/DateExtension.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using ErrorAndLogTest = RuntimeTest;

TEST_F(ErrorAndLogTest, AnErrorCarriesItsTableAsText) {
  Owner listener;
  std::vector<BrenzoError> errors;
  BrenzoError::BrenzoErrorEvent.Subscribe(&listener, [&](const BrenzoError& error) { errors.push_back(error); });
  BrenzoError::ThrowBrenzoError("Failed", JsonValue{{"www.error", "500"}}, true);
  BrenzoError::ThrowBrenzoError("Offline", JsonValue(), false);

  ASSERT_EQ(errors.size(), 2U);
  EXPECT_EQ(errors[0].ErrorDetails, R"({"www.error":"500"})");
  // The trace has to name the file that raised the error.
  EXPECT_TRUE(errors[0].ErrorStackTrace.contains("ErrorAndLogTest.cpp"));
  EXPECT_EQ(errors[1].ErrorDetails, "Hashtable is null.");
  EXPECT_FALSE(errors[1].IsError);
}

TEST_F(ErrorAndLogTest, OnlyLinesUpToTheCurrentLevelAreWritten) {
  device.now = QDateTime(QDate(2026, 2, 1), QTime(15, 4, 5));
  device.facts.locale = "en-GB";
  // No level has been set yet, and even a warning is held back.
  BrenzoLog::write("hidden", BrenzoLogType::Warning);
  BrenzoLog::SetLogLevel("WARNING");
  // An unknown name leaves the level at Warning: the next warning is written and the debug line
  // isn't.
  BrenzoLog::SetLogLevel("verbose please");
  BrenzoLog::write("shown", BrenzoLogType::Warning);
  BrenzoLog::write("hidden", BrenzoLogType::Debug);
  // The day comes before the month, as en-GB has it, and a blank stands before the line break.
  EXPECT_TRUE(log.Contains("Brenzo SDK | Warning | 01/02/2026 15:04:05 | shown \n"));
  EXPECT_FALSE(log.Contains("hidden"));

  BrenzoLog::SetLogLevel("");
  // An empty name selects Debug, unlike an unknown one.
  EXPECT_EQ(BrenzoLog::CurrentLogLevel(), BrenzoLogType::Debug);
}

TEST(TimeZoneText, RoundsAHalfToTheEvenHour) {
  // 330 minutes are 5.5 hours and give 6, while 270 are 4.5 and give 4. -30 is half an hour below
  // zero and gives "0" without a minus sign.
  for (const auto& [minutes, text] : {std::pair{330, "6"}, {270, "4"}, {-210, "-4"}, {-30, "0"}}) {
    EXPECT_EQ(DateExtension::TimeZoneText(QDateTime::currentDateTime().toOffsetFromUtc(minutes * 60)), text);
  }
}

TEST_F(ErrorAndLogTest, DatesConvertWithoutRegardToTimeZone) {
  const auto time = DateExtension::ConvertStringTodateTime("01-02-1970 00:00:30");
  ASSERT_TRUE(time);
  // The month comes first, so this is 2 January: one day of 86400 seconds plus 30.
  EXPECT_EQ(DateExtension::ToUnixTimestamp(*time), 86430);
  EXPECT_EQ(DateExtension::ToUnixTimestamp(DateExtension::ConvertUnixtimeToDatetime(1.5)), 1.5);
  EXPECT_FALSE(DateExtension::ConvertStringTodateTime("yesterday"));
}

}  // namespace
}  // namespace brenzo
