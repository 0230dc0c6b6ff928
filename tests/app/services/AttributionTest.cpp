/*
 * Checks how a launch link or an advert's data is reported, both as device events and as posts to
 * the local backend. Launch sets the link and session before it starts the service, then gives the
 * session report time to go out. Posts depend on more conditions than events do, so the tests
 * check the two apart.
 */
#include "app/services/AppSession.h"
#include "app/services/attribution/BrenzoAttributionManager.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "sdk/manager/SdkCache.h"
#include "tests/app/services/ServicesTest.h"

namespace brenzo {
namespace {

class AttributionTest : public ServicesTest {
 protected:
  void Launch(const QString& link) {
    device.facts.launchLink = link;
    Session().sessionId = "session";
    Vantor();
    clock.Wait(3);
  }
  std::vector<backend::RecordedRequest> Posts() const { return server.Requests("POST /attribution"); }
};

TEST_F(AttributionTest, ALinkIsReportedForTheSessionAndAgainForTheUser) {
  Cache().globalConfig.VantorDynamicLinkApiEnable = 1;
  Launch("http://a.b/?x=1&t=u+v%21&t=wxy");

  // The 30-character link yields four pieces of seven, taken from 0, 7, 15 and 22, and source_url
  // ends before the first equals sign. The repeated t is decoded, u+v%21 becoming u v!, and its
  // values are joined with a comma.
  const AnalyticsParameters expected{
      {"source_url", "http://a.b/?x"},  {"t", "u v!,wxy"},
      {"first_quarter_url", "http://"}, {"second_quarter_url", "a.b/?x="},
      {"third_quarter_url", "&t=u+v%"}, {"fourth_quarter_url", "21&t=wx"},
      {"session_id", "session"},
  };
  EXPECT_EQ(device.LastEvent("VantorDynamicLinkSession").value().parameters, expected);
  ASSERT_EQ(Posts().size(), 1U);
  EXPECT_EQ(Posts()[0].body, R"({"SessionID":"session","AttributionData":"http://a.b/?x=1&t=u+v%21&t=wxy",)"
                             R"("UserID":0,"GameID":"Game","SDKVersion":"5.0","FlowType":"FDL"})");

  Vantor().SendDynamicLinkData("7");
  clock.Wait(1);
  EXPECT_EQ(device.LastEvent("VantorDynamicLink").value().Parameter("user_id"), "7");
  EXPECT_EQ(device.LastEvent("VantorDynamicLink").value().Parameter("session_id"), "session");
  EXPECT_EQ(Posts().size(), 2U);
}

TEST_F(AttributionTest, APostNeedsItsSwitchAndroidAndAHealthyBackend) {
  // The switch is still off here, so the link makes an event but no post. The next two calls meet
  // the wrong platform and a failing health check, and the empty list at the end covers all three.
  Launch("http://a.b/?x=1");
  EXPECT_TRUE(device.LastEvent("VantorDynamicLinkSession"));

  Cache().globalConfig.VantorDynamicLinkApiEnable = 1;
  device.facts.platform = Platform::IOS;
  Vantor().SendDynamicLinkData("7");
  clock.Wait(1);

  device.facts.platform = Platform::Android;
  server.Fail("/health", 503);
  Vantor().SendDynamicLinkData("7");
  clock.Wait(1);
  EXPECT_TRUE(Posts().empty());
}

TEST_F(AttributionTest, AnAdvertsPostIsReportedWithItsOutcome) {
  Cache().globalConfig.iosAttributionEnable = 1;
  Launch("");
  server.Fail("POST /attribution", 500, backend::kOnce);
  // The failure is used up by the first post; user 0 then counts as anonymous and 7 as a user.
  for (const int userId : {0, 0, 7}) {
    Attribution().PostData("session", AttributionType::ASA, "data", userId);
    clock.Wait(1);
  }
  EXPECT_EQ(device.EventNames(),
            QStringList({"InitializeVantor", "ASADataFailure", "AnonymousASAData", "UserASAData"}));
}

TEST_F(AttributionTest, ACampaignIsReportedOnceAndOnlyWhenItIsAnObject) {
  Launch("");
  device.facts.attributionToken = "token";
  // Each reply serves one round: the array is ignored, the first object is reported, and the
  // second is not, because a campaign already was.
  for (const char* reply : {"[]", R"({"campaignId":542370539,"attribution":true})", R"({"campaignId":2})"}) {
    server.Replace("/adverts*", {.body = reply}, backend::kOnce);
    Attribution().OnDynamicJsonLoaded("");
    clock.Wait(1);
  }
  EXPECT_EQ(device.EventNames().count("ASACampaignData"), 1);
  EXPECT_EQ(device.LastEvent("ASACampaignData").value().Parameter("campaignId"), "542370539");
}

}  // namespace
}  // namespace brenzo
