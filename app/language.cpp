#include "app/language.h"

#include <array>
#include <cstdlib>
#include <unistd.h>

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
  // A program of the build tree (build/<preset>/app/glyphmaze, or a test
  // in build/<preset>/tests) finds the catalogues the build made beside it.
  std::array<char, 4096> self{};
  const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length > 0) {
    const std::string program(self.data(), static_cast<std::size_t>(length));
    folders.push_back(program.substr(0, program.rfind('/')) + "/../locale");
  }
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
