/*
 * Creates the folder on construction and deletes it on destruction if it was temporary.
 */
#include "local-backend/store/DataFolder.h"

#include "local-backend/store/Secrets.h"

namespace brenzo::backend {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path)
    : _temporary(path.empty()),
      _path(_temporary ? fs::temp_directory_path() / ("brenzo-backend-" + RandomPassword()) : fs::absolute(path)) {
  // Only a folder created here is restricted to its owner; an existing one keeps its permissions.
  if (fs::create_directories(_path)) fs::permissions(_path, fs::perms::owner_all);
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (_temporary) fs::remove_all(_path, ignored);
}

}  // namespace brenzo::backend
