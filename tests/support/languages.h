#pragma once

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "text/catalogue.h"

namespace glyphmaze::testing {

// An environment of the given variables alone.
inline text::Environment EnvironmentOf(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// The languages of po/, as the build lists them to every test program
// (GLYPHMAZE_LANGUAGES, separated by commas).
inline std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> languages;
  std::stringstream list(GLYPHMAZE_LANGUAGES);
  for (std::string language; std::getline(list, language, ',');) {
    if (!language.empty()) languages.push_back(language);
  }
  return languages;
}

}  // namespace glyphmaze::testing
