#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brenzo::backend {

using Json = nlohmann::ordered_json;

// The data files that the build stages beside the programs, in "bin/../share/brenzo-local-backend".
std::filesystem::path ContentDir();
// The pictures, videos and voice-over bundles beside them, served under "/files/".
std::filesystem::path MediaDir();

// Throws, naming the file, when it cannot be read or is not JSON.
Json ReadJson(const std::filesystem::path& file);

// The files directly inside a folder, by name; none when there is no such folder.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// Puts the backend's address before every text in `content` that begins with "/files/".
Json WithAddresses(Json content, const std::string& backendUrl);

// Merges the text files into the list of sections that the app reads. A key such as "Generic_Rating_Header" belongs to
// the section of type "Generic" and subtype "Rating".
Json ReadTextSections();

}  // namespace brenzo::backend
