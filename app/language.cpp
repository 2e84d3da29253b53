#include "app/language.h"

#include <cstdlib>
#include <sys/stat.h>

#include "files/files.h"

namespace glyphmaze::app {

namespace {

// Far larger than any catalogue of the program; a file past it is not one.
constexpr std::size_t kMaxCatalogueSize = std::size_t{8} << 20;

std::optional<text::MoCatalogue> ReadCatalogue(const std::string& folder, const std::string& language) {
  files::Bytes bytes;
  if (files::LoadFile(folder + "/" + language + "/LC_MESSAGES/glyphmaze.mo", kMaxCatalogueSize, bytes) != 0) {
    return std::nullopt;
  }
  return text::MoCatalogue::Read(bytes);
}

}  // namespace

std::vector<std::string> CatalogueFolders() {
  std::vector<std::string> folders;
  struct stat status {};
  if (::stat(GLYPHMAZE_BUILD_LOCALE_DIR, &status) == 0) folders.emplace_back(GLYPHMAZE_BUILD_LOCALE_DIR);
  folders.emplace_back(GLYPHMAZE_LOCALE_DIR);
  return folders;
}

std::string UseDesktopLanguage(const text::Environment& environment, const std::vector<std::string>& folders) {
  for (const std::string& language : text::WantedLanguages(environment)) {
    if (text::IsEnglish(language)) break;
    for (const std::string& folder : folders) {
      if (std::optional<text::MoCatalogue> catalogue = ReadCatalogue(folder, language)) {
        text::UseCatalogue(std::move(*catalogue).ForMessages());
        return language;
      }
    }
  }
  text::UseCatalogue({});
  return "en";
}

text::Environment ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once, before any thread
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

}  // namespace glyphmaze::app
