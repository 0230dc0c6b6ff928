/*
 * Runs all errands with the fullest log and searches what the app leaves behind for passwords and
 * tokens: the log, analytics, request addresses and stored files. Secrets are gathered after the
 * launch and again after the errand, because tokens may be renewed on the way. The set only grows,
 * so a later errand is also searched for the secrets of earlier ones.
 */
#include <QDirIterator>
#include <QUrl>

#include "engine/storage/Files.h"
#include "tests/journeys/faults/Errands.h"

namespace brenzo {
namespace {

class FaultJourneySecrets : public ErrandJourney {
 protected:
  // Every token that the app holds or has ever sent.
  void CollectSecrets() {
    for (const char* key : {"Auth_token", "Refresh_token", "Passkey"}) secrets.insert(Secrets().Get(key));
    // The last word of the header is the token: "Bearer abc" gives "abc". Tokens that have since
    // been replaced are found this way too.
    for (const backend::Request& request : server.Requests())
      secrets.insert(QString::fromStdString(request.Header("Authorization")).section(' ', -1));
    // An empty entry would count as found in any text.
    secrets.remove({});
  }

  void ExpectNoneIn(const QByteArray& content, const QString& place) const {
    for (const QString& secret : secrets) {
      // A secret may also appear encoded, as when "a/b" turns into "a%2Fb" in an address.
      for (const QByteArray& form : {secret.toUtf8(), secret.toUtf8().toBase64(), QUrl::toPercentEncoding(secret)})
        EXPECT_FALSE(content.contains(form)) << place << " holds " << form.toStdString();
    }
  }

  void ExpectNoneAnywhere() const {
    ExpectNoneIn(log.Lines().join('\n').toUtf8(), "the log");
    QStringList analytics;
    for (const RecordedEvent& event : device.events) {
      for (const auto& [name, value] : event.parameters) analytics.append(value);
    }
    for (const auto& [name, value] : device.properties) analytics.append(value);
    ExpectNoneIn(analytics.join('\n').toUtf8(), "analytics");
    // Headers and bodies are left out, since a request has to carry its token somewhere.
    for (const backend::Request& request : server.Requests())
      ExpectNoneIn(QByteArray::fromStdString(request.path + '?' + request.query), "an address");
    for (QDirIterator files(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
      const QString path = files.next();
      ExpectNoneIn(Files::Read(path).value(), path);
    }
  }

  QSet<QString> secrets{kPassword};
};

TEST_F(FaultJourneySecrets, NoErrandLeavesOneInTheClear) {
  settings["BrenzoLogLevel"] = "Verbose";
  // insert() returns an iterator to the entry, so the app's setting and the search share one
  // value.
  settings["BrenzoAccountPassword"] = *secrets.insert("the-games-own-password");
  settings["AppsGroupPassPhrase"] = *secrets.insert("the-shared-pass-phrase");
  device.permissionGranted = true;
  for (const Errand& errand : Errands()) {
    SCOPED_TRACE(errand.name);
    const Household home = MoveIn(errand);
    Launch();
    CollectSecrets();
    if (errand.approach) errand.approach(home);
    errand.run(home);
    CollectSecrets();
    ExpectNoneAnywhere();
  }
}

}  // namespace
}  // namespace brenzo
