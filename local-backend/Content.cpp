/*
 * Finds the staged data files relative to the running program and reads them as JSON.
 * ReadTextSections merges the text files into one map and then regroups its entries by the first
 * two parts of their keys. WithAddresses works on any JSON value and turns local file paths into
 * full ones.
 */
#include "local-backend/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace brenzo::backend {
namespace {

namespace fs = std::filesystem;

fs::path ShareDir() {
  // Goes up from the program to its folder and then to the prefix: /opt/x/bin/server leads to
  // /opt/x/share/brenzo-local-backend.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/brenzo-local-backend";
}

// Finds the section for a key or appends an empty one, so sections keep the order in which their
// first keys appear. A key without "_" gets an empty subtype. Use the returned reference before
// the next call, which may grow the array and move its elements.
Json& SectionOf(const std::string& key, Json& sections) {
  std::string type;
  std::string subtype;
  std::istringstream parts(key);
  std::getline(parts, type, '_');
  std::getline(parts, subtype, '_');
  for (Json& section : sections) {
    if (section["Type"] == type && section["SubType"] == subtype) return section;
  }
  sections.push_back({{"Type", type}, {"SubType", subtype}, {"Data", Json::array()}});
  return sections.back();
}

}  // namespace

fs::path ContentDir() { return ShareDir() / "content"; }

fs::path MediaDir() { return ShareDir() / "files"; }

Json ReadJson(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  try {
    return Json::parse(stream);
  } catch (const Json::parse_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code noFolder;
  // With the error code, a missing folder yields an empty range instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, noFolder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // A directory is listed in no particular order; sorting makes the merge in ReadTextSections
  // repeatable.
  std::ranges::sort(files);
  return files;
}

Json WithAddresses(Json content, const std::string& backendUrl) {
  if (content.is_structured()) {
    // Descends into arrays and objects, and changes values but not member names.
    for (Json& member : content) member = WithAddresses(std::move(member), backendUrl);
  } else if (content.is_string() && content.get_ref<const std::string&>().starts_with("/files/")) {
    content = backendUrl + content.get<std::string>();
  }
  return content;
}

Json ReadTextSections() {
  // The pages come first: the app pairs a section's pictures with its first texts.
  Json texts = ReadJson(ContentDir() / "onboarding-pages.json");
  // A key that is already there takes the new value but keeps its place, so the last file by name
  // wins without disturbing the order.
  for (const fs::path& file : FilesIn(ContentDir() / "texts")) texts.update(ReadJson(file));

  Json sections = Json::array();
  for (const auto& [key, value] : texts.items()) {
    SectionOf(key, sections)["Data"].push_back({{"Key", key}, {"Value", value}});
  }
  return sections;
}

}  // namespace brenzo::backend
