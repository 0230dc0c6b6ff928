/*
 * Loads the content and opens the storage that all endpoints share. Members are initialised in the
 * order the class declares them, whatever the order here, so url must precede catalogue and texts,
 * folder the database, and database the stores built on it.
 */
#include "local-backend/api/Services.h"

namespace brenzo::backend {

Services::Services(const Options& options, const std::string& backendUrl)
    : url(backendUrl),
      catalogue(WithAddresses(ReadJson(ContentDir() / "catalogue.json"), url)),
      texts(WithAddresses(ReadTextSections(), url)),
      tracing(ReadJson(ContentDir() / "tracing.json")),
      curriculum(options.questionSeed),
      config(ReadJson(ContentDir() / "config.json")),
      folder(options.dataDir),
      database(folder.Path() / "backend.sqlite", options.syncToDisk),
      accounts(database, options.passwordIterations),
      tokens(database),
      players(database),
      activity(database),
      outbox(folder.Path() / "outbox", options.onMail) {}

}  // namespace brenzo::backend
