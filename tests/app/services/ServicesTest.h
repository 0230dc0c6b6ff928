#pragma once

#include "local-backend/LocalBackend.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {

// A runtime without a screen whose requests go to a local backend.
class ServicesTest : public RuntimeTest {
 protected:
  ServicesTest() {
    settings["BrenzoGameName"] = "Game";
    settings["LocalServerUrl"] = Url("");
    settings["AdServicesUrl"] = Url("/adverts");
    RestartRuntime();
    clock.heldRequests = [this] { return server.HeldCount(); };
  }

  QString Url(const QString& path) const { return QString::fromStdString(server.Url()) + path; }

  backend::LocalBackend server;
};

}  // namespace brenzo
