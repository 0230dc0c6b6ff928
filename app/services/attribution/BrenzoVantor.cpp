/*
 * Takes a dynamic link from arrival to report. The start-up check passes on the link with which
 * the app was opened, and links that come later enter by the same method. Each link is kept whole,
 * and after a short wait it is split into named values, which become the event's parameters. These
 * stay stored after a report, so a later call with a user id can report the same link again for
 * that user.
 */
#include "app/services/attribution/BrenzoVantor.h"

#include <QUrl>

#include "app/services/AppSession.h"
#include "app/services/analytics/BrenzoEventParameters.h"
#include "app/services/analytics/EventName.h"
#include "app/services/analytics/VantorAnalytics.h"
#include "app/services/attribution/BrenzoAttributionManager.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"

namespace brenzo {
namespace {

// Start-up gets this long to make the session id and fetch the configuration.
constexpr double kLinkDelaySeconds = 2;

}  // namespace

BrenzoVantor::BrenzoVantor() {
  // Runs from the main loop, not inside the constructor, so the status is still Unchecked right
  // after construction.
  MainLoop().Post(Guard([this] { OnDependenciesChecked(); }));
}

void BrenzoVantor::OnDependenciesChecked() {
  _dependencyStatus = DependencyStatus::Available;
  VantorAnalytics::LogVantorEvent("InitializeVantor", {});
  Log::Info("InitializeVantor");
  if (const QString link = ThisDevice().Facts().launchLink; !link.isEmpty()) OnDynamicLink(link);
}

void BrenzoVantor::OnDynamicLink(const QString& link) {
  Log::Info("Received dynamic link " + link);
  _fullUrl = link;
  Start(SaveDynamicLinkData(link));
}

// The link is taken by value because the routine goes on after its caller has returned; a
// reference could dangle once the wait is over.
Routine BrenzoVantor::SaveDynamicLinkData(QString link) {
  co_await Seconds(kLinkDelaySeconds);
  for (const auto& [name, value] : GetNameValue(DecodedURL(link))) {
    // The whole link is read as a query, so its address ends up in the first name.
    if (name.contains("http")) {
      _dynamicLinkData.Set("source_url", name);
    } else {
      _dynamicLinkData.Set(name, value);
    }
  }
  // Reports expect four pieces of one length; characters left over belong to none.
  const qsizetype half = link.size() / 2;
  // A link of 103 characters has halves of 51 and quarters of 25. The pieces start at 0, 25, 51
  // and 76, and characters 50, 101 and 102 are left out.
  const qsizetype quarter = half / 2;
  _dynamicLinkData.Set("first_quarter_url", link.mid(0, quarter));
  _dynamicLinkData.Set("second_quarter_url", link.mid(quarter, quarter));
  _dynamicLinkData.Set("third_quarter_url", link.mid(half, quarter));
  _dynamicLinkData.Set("fourth_quarter_url", link.mid(half + quarter, quarter));
  SendDynamicLinkData({});
}

void BrenzoVantor::SendDynamicLinkData(const QString& userId) {
  // Until the first link has been split there is nothing to report, so a call during the wait ends
  // here.
  if (_dynamicLinkData.IsEmpty()) return Log::Info("Brenzo Dynamic data is null");
  if (userId.isEmpty()) {
    // Read at sending time, since the id may not have existed yet when the link arrived.
    _dynamicLinkData.Set(BrenzoEventParameters::session_id, Session().sessionId);
  } else {
    _dynamicLinkData.Set(BrenzoEventParameters::user_id, userId);
  }
  Attribution().PostAttributionData(AttributionType::FDL, _fullUrl);
  const EventName event = userId.isEmpty() ? EventName::VantorDynamicLinkSession : EventName::VantorDynamicLink;
  VantorAnalytics::LogVantorEvent(ToString(event), _dynamicLinkData);
}

QString BrenzoVantor::DecodedURL(const QString& text) {
  // The plus signs are replaced before decoding, so that an encoded plus survives: "a+b%2Bc"
  // becomes "a b+c".
  return QUrl::fromPercentEncoding(text.toUtf8().replace('+', ' '));
}

TextMap BrenzoVantor::GetNameValue(const QString& text) {
  TextMap values;
  for (const QString& pair : text.split('&', Qt::SkipEmptyParts)) {
    // Just the first "=" separates, so "x=1=2" gives x the value "1=2". A name without "=" gets an
    // empty value, and "a=1&b=2&a=3" gives a the value "1,3".
    const QString name = pair.section('=', 0, 0);
    const QString value = pair.section('=', 1);
    if (!name.isEmpty()) values.Set(name, values.Contains(name) ? values.Value(name) + ',' + value : value);
  }
  return values;
}

BrenzoVantor& Vantor() { return PerRun<BrenzoVantor>(); }

}  // namespace brenzo
