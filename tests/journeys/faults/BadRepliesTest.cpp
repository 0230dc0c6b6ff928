/*
 * Runs an errand once without faults to learn which routes it asks for, then runs it again for
 * each of those routes with that route broken. A run stops when a notice comes up, when the driver
 * can't carry on, or when the errand is done. After that the user must still have a way on, and a
 * family that began signed in must keep its account and progress. The watching is done by a hook
 * that runs after a frame and may throw out of the middle of an errand, so it must be replaced
 * before notices are tapped and emptied before the next run.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/network/Http.h"
#include "engine/scene/Layers.h"
#include "tests/journeys/faults/Errands.h"
#include "tests/support/journey/HomeSteps.h"

namespace brenzo {
namespace {

enum class Fault { ServerError, Unauthorised, Dropped, Stalled, Garbage };

constexpr std::pair<Fault, const char*> kFaults[] = {{Fault::ServerError, "500"},
                                                     {Fault::Unauthorised, "401"},
                                                     {Fault::Dropped, "a dropped connection"},
                                                     {Fault::Stalled, "a stall"},
                                                     {Fault::Garbage, "garbage"}};
constexpr char kProgressKey[] = "BrenzoReward-goldsmall";
constexpr int kProgress = 3;
constexpr int kMostNotices = 6;
constexpr const char* kNoticeButtons[] = {"InfoScreen/CloseButton", "ErrorDetailScreen/CloseButton", "PopUp/ButtonOne"};

// Breaks off an errand.
struct Told {};

// The files of one folder count as one request.
std::string RouteOf(const backend::Request& request) {
  if (request.path.starts_with("/files/")) return request.path.substr(0, request.path.rfind('/')) + "/*";
  return request.method + " " + request.path;
}

class BadReplies : public ErrandJourney, public testing::WithParamInterface<Errand> {
 protected:
  // Begin() clears the requests at the outset, so what the approach asks for is left out. The set
  // drops repeats and sorts the routes, which keeps a route at the same turn, and so at the same
  // fault, however the requests happened to be ordered.
  std::vector<std::string> RoutesOfACleanRun() {
    const Household home = Begin([this] { server.ClearRequests(); });
    GetParam().run(home);
    std::set<std::string> routes;
    for (const backend::Request& request : server.Requests()) routes.insert(RouteOf(request));
    return {routes.begin(), routes.end()};
  }

  void RunWith(const std::string& route, Fault fault) {
    const Household home = Begin([&] { Arm(route, fault); });
    try {
      // A stall is sat out first, since the notice it leads to can only be seen once the wait is
      // over.
      ui.afterFrame = [&] {
        SitOutStall(route);
        if (NoticeButton()) throw Told();
      };
      GetParam().run(home);
    } catch (const Told&) {
    } catch (const DriverError& error) {
      // The errand has taken another turn without a word, which is fine if the user can go on from there.
      if (!CanGoOn()) ADD_FAILURE() << "stuck without a word: " << error.what();
    }
    // The notice is still on the screen here, so the old hook would throw again in the first
    // frame. Stalls still have to be sat out, because the fault stays armed while the user looks
    // for a way on.
    ui.afterFrame = [&] { SitOutStall(route); };
    ExpectAWayOn();
    ui.afterFrame = {};
    Heal();
    if (GetParam().account == Errand::Account::SignedIn) ExpectNothingLost(home);
  }

 private:
  // Calls atTheOutset just before the errand proper: ahead of the launch if start-up belongs to
  // the errand, otherwise after the approach. A fault armed there can't spoil the approach. Heal()
  // comes first because a run that threw has left its fault armed.
  Household Begin(const std::function<void()>& atTheOutset) {
    const Errand& errand = GetParam();
    Heal();
    const Household home = MoveIn(errand);
    EditStorage([] { Prefs().SetInt(kProgressKey, kProgress); });
    if (!errand.approach) atTheOutset();
    Launch();
    if (!errand.approach) return home;
    errand.approach(home);
    atTheOutset();
    return home;
  }

  void Arm(const std::string& route, Fault fault) {
    switch (fault) {
      case Fault::ServerError:
        return server.Fail(route, 500);
      case Fault::Unauthorised:
        return server.Fail(route, 401);
      case Fault::Dropped:
        return server.Drop(route);
      case Fault::Stalled:
        return server.Stall(route);
      case Fault::Garbage:
        return server.Replace(route, {.body = "<html>\xff{[\"Log in to the hotel's network"});
    }
  }

  // In long strides, since nothing can happen meanwhile.
  void SitOutStall(const std::string& route) {
    // The loop takes kStallSeconds + 1 steps of one second, which carries the clock past the app's
    // own limit. The route is stalled again after the release, so that a retry meets the same
    // fault.
    if (server.HeldCount() == 0) return;
    for (int second = 0; second <= Http::kStallSeconds; ++second) {
      ui.Settle();
      MainLoop().Step(1);
    }
    server.Release(route);
    server.Stall(route);
    ui.Settle();
  }

  std::optional<QString> NoticeButton() const {
    // This is asked in every frame, and is far cheaper than a look at the whole screen.
    const bool mayShow = LayerNode(Layer::PopUp).TryFind("PopUp").IsVisible() ||
                         LayerNode(Layer::ErrorView).TryFind("ErrorView/Panel").IsVisible();
    if (!mayShow) return std::nullopt;
    // The first button with no obstacle wins, so the order of kNoticeButtons decides when several
    // could be tapped.
    const auto* button = std::ranges::find_if(kNoticeButtons, [this](const char* path) { return !ui.Obstacle(path); });
    return button == std::end(kNoticeButtons) ? std::nullopt : std::optional<QString>(*button);
  }

  bool CanGoOn() const { return !ui.IsShowing("WorkingScreen") && !ui.WithinReach().empty(); }

  void ExpectAWayOn() {
    constexpr double kAftermathSeconds = 1;
    bool told = false;
    // One notice may lead to another, so they are tapped away one by one, up to kMostNotices. The
    // wait before each look gives a late notice time to appear. The loop ends early when no notice
    // is left, or when the overlay outlasts the wait.
    for (int notice = 0; notice < kMostNotices; ++notice) {
      ui.Wait(kAftermathSeconds);
      if (!ui.Until([this] { return NoticeButton() || !ui.IsShowing("WorkingScreen"); })) break;
      if (!NoticeButton()) break;
      told = true;
      ui.Tap(*NoticeButton());
    }
    EXPECT_FALSE(NoticeButton()) << "the notices never end: " << ui.ScreenTexts();
    EXPECT_FALSE(ui.IsShowing("WorkingScreen")) << "the overlay stays: " << ui.ScreenTexts();
    // Start-up ends with its notice; the user starts the app again.
    const bool mayEndThere = told && !GetParam().approach;
    EXPECT_TRUE(mayEndThere || ui.Until([this] { return CanGoOn(); })) << "a dead end: " << ui.ScreenTexts();
  }

  void ExpectNothingLost(const Household& home) {
    Launch();
    ReachHome(ui);
    EXPECT_EQ(Prefs().GetString("Email_ID"), home.email);
    EXPECT_EQ(Prefs().GetInt(kProgressKey), kProgress);
    // The NewChild errand adds a second child, who may be the current player by now.
    EXPECT_THAT(ui.Text("TopPanel/PlayerName"), testing::AnyOf(kChild, "Leo"));
  }
};

// The names of the errands become the names of the tests, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(FaultJourney, BadReplies, testing::ValuesIn(Errands()), testing::PrintToStringParamName());

// By default each request meets one fault, and the seed says which.
TEST_P(BadReplies, StrandNobodyAndLoseNothing) {
  const bool everyFault = Option("BRENZO_EVERY_FAULT", 0);
  std::size_t turn = Option("BRENZO_SEED", 1);
  for (const std::string& route : RoutesOfACleanRun()) {
    ++turn;
    for (std::size_t index = 0; index < std::size(kFaults); ++index) {
      // With seed 1 the first route has turn 2 and meets kFaults[2], the dropped connection; the
      // second has turn 3 and meets the stall. Five seeds in a row take a route through all five
      // faults.
      if (!everyFault && index != turn % std::size(kFaults)) continue;
      const auto& [fault, name] = kFaults[index];
      SCOPED_TRACE(route + " meets " + name);
      try {
        RunWith(route, fault);
      } catch (const DriverError& error) {
        ADD_FAILURE() << error.what();
      }
      // An error that escapes RunWith() leaves its hook in place, and that hook refers to
      // variables that are gone.
      ui.afterFrame = {};
      for (const QString& line : log.TakeFaults()) ADD_FAILURE() << line.toStdString();
    }
  }
}

// The failure of "/login" is used up by one request, while "/refresh/token" is left broken. The
// progress is written before the outage and must still be there when the list has come.
TEST_F(FaultJourney, AnOutageDuringARenewalSignsNobodyOut) {
  LaunchToHome();
  Prefs().SetInt(kProgressKey, kProgress);
  server.ExpireAccessTokens();
  server.Fail("/refresh/token", 500);
  server.Fail("/login", 500, backend::kOnce);
  ui.Tap("VideoButton");
  ui.Tap("PopUp/ButtonOne");
  ui.Tap("PopUp/ButtonOne");
  ui.WaitFor("VideosList");
  EXPECT_EQ(Prefs().GetInt(kProgressKey), kProgress);
}

}  // namespace
}  // namespace brenzo
