#pragma once

#include <filesystem>

namespace brenzo::backend {

// The folder of the database and the outbox. When none is named, a temporary one that is removed again.
class DataFolder {
 public:
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  const bool _temporary;
  std::filesystem::path _path;
};

}  // namespace brenzo::backend
