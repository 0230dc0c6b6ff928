#pragma once

#include <filesystem>
#include <string>

#include "local-backend/Records.h"

namespace brenzo::backend {

// The file `name` inside `folder`, or the piece of it that `range` (the value of a Range header, or empty) asks for.
Reply ServeFile(const std::filesystem::path& folder, const std::string& name, const std::string& range);

}  // namespace brenzo::backend
