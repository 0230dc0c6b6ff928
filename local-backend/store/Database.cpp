/*
 * Opens or creates the SQLite file, limits it to its owner and makes sure that the tables exist.
 * The constructor leaves the connection ready for Query and Run, with foreign keys enforced. Now
 * supplies the time for the rows and can be moved by AdvanceClock without touching the system
 * clock.
 */
#include "local-backend/store/Database.h"

namespace brenzo::backend {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 5000;

// This runs at each opening, and IF NOT EXISTS leaves present tables as they are, so a column
// added here doesn't reach an existing file. The foreign_keys setting belongs to the connection
// and has no effect inside a transaction, hence its place before BEGIN. Some tables are filled by
// column position, so their column order matters to those statements.
constexpr char kSchema[] = R"sql(
PRAGMA foreign_keys = ON;
BEGIN;
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL, locale TEXT NOT NULL, sdk_version TEXT NOT NULL, onboarding_collection TEXT NOT NULL,
  terms_confirmed INTEGER NOT NULL, email_verified INTEGER NOT NULL, guest INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  digest TEXT PRIMARY KEY, kind INTEGER NOT NULL, account INTEGER NOT NULL REFERENCES accounts,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS codes (
  account INTEGER PRIMARY KEY REFERENCES accounts, digest TEXT NOT NULL, tries_left INTEGER NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, nickname TEXT NOT NULL, gender TEXT NOT NULL,
  grade INTEGER NOT NULL, subject TEXT NOT NULL, avatar_name TEXT NOT NULL, avatar_index INTEGER NOT NULL,
  level INTEGER NOT NULL, questions_per_session INTEGER NOT NULL, language TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS interests (
  player INTEGER NOT NULL REFERENCES players, interest INTEGER NOT NULL, PRIMARY KEY (player, interest));
CREATE TABLE IF NOT EXISTS places (
  player INTEGER NOT NULL REFERENCES players, subject TEXT NOT NULL, subtopic TEXT NOT NULL,
  PRIMARY KEY (player, subject));
CREATE TABLE IF NOT EXISTS rounds (
  account INTEGER NOT NULL REFERENCES accounts, subtopic TEXT NOT NULL, finished INTEGER NOT NULL,
  PRIMARY KEY (account, subtopic));
CREATE TABLE IF NOT EXISTS answers (
  id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, subject TEXT NOT NULL, subtopic TEXT NOT NULL,
  question TEXT NOT NULL, correct INTEGER NOT NULL, time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS answers_by_player ON answers (player);
CREATE TABLE IF NOT EXISTS watched (
  player INTEGER NOT NULL REFERENCES players, video INTEGER NOT NULL, seconds INTEGER NOT NULL, time INTEGER NOT NULL);
COMMIT;
)sql";

}  // namespace

Database::Database(const std::filesystem::path& file, bool syncToDisk)
    : _file(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
  // The file exists by now, since initializing _file has opened it.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // SQLite then no longer waits for the disk: faster, but a power cut can damage the file.
  if (!syncToDisk) _file.exec("PRAGMA synchronous = OFF");
  _file.exec(kSchema);
}

int64_t Database::Now() const {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + _clockOffset);
}

}  // namespace brenzo::backend
