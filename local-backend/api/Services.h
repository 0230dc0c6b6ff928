/*
 * Bundles the state that the endpoints share, so that one object and one lock cover it all. The
 * content members are const, while `config` can change.
 */
#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "local-backend/Content.h"
#include "local-backend/curriculum/Curriculum.h"
#include "local-backend/store/Accounts.h"
#include "local-backend/store/Activity.h"
#include "local-backend/store/DataFolder.h"
#include "local-backend/store/MailFolder.h"
#include "local-backend/store/Players.h"
#include "local-backend/store/Tokens.h"

namespace brenzo::backend {

// Everything that the endpoints work with. Whoever uses it holds `mutex`.
struct Services {
  Services(const Options& options, const std::string& backendUrl);

  std::mutex mutex;
  const std::string url;

  const Json catalogue;
  const Json texts;
  const Json tracing;
  const Curriculum curriculum;
  Json config;

  // Members are built in this order and destroyed in reverse, so one may rely only on those above
  // it.
  DataFolder folder;
  Database database;
  Accounts accounts;
  Tokens tokens;
  Players players;
  Activity activity;
  MailFolder outbox;
};

}  // namespace brenzo::backend
