#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <SQLiteCpp/SQLiteCpp.h>

namespace brenzo::backend {

// The SQLite file with its tables, and the clock that dates their rows. Values reach SQL only as bound parameters.
class Database {
 public:
  Database(const std::filesystem::path& file, bool syncToDisk);

  // Step through the rows with executeStep().
  template <typename... Values>
  SQLite::Statement Query(const std::string& sql, const Values&... values) {
    SQLite::Statement statement(_file, sql);
    [[maybe_unused]] int position = 0;
    (statement.bind(++position, values), ...);
    return statement;
  }

  // Gives the number of rows changed.
  template <typename... Values>
  int Run(const std::string& sql, const Values&... values) {
    return Query(sql, values...).exec();
  }

  int LastInsertedId() const { return static_cast<int>(_file.getLastInsertRowid()); }
  SQLite::Transaction Begin() { return SQLite::Transaction(_file); }

  // Seconds since 1970.
  int64_t Now() const;
  void AdvanceClock(std::chrono::seconds time) { _clockOffset += time; }

 private:
  SQLite::Database _file;
  std::chrono::seconds _clockOffset{0};
};

}  // namespace brenzo::backend
