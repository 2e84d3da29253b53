/*
 * Reads a gettext ".mo" file into a hash map and works out which languages to look for.
 * MoCatalogue::Read checks the file through MoReader, which bounds each access, and copies the
 * strings out, so the catalogue does not depend on the file's bytes afterwards. Lookups build the
 * same key that the file stores, context and English text joined by a separator. ForMessages then
 * turns the catalogue into the function that UseCatalogue takes. WantedLanguages works apart from
 * this, on environment variables alone.
 */
#include "text/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace glyphmaze::text {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// Stands between context and English text in a stored key. Key writes it and ContextCount searches
// for it, so both depend on the file using the same byte.
constexpr char kContextEnd = '\x04';

// A ".mo" file's words, in the byte order its magic number shows.
class MoReader {
 public:
  explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

  // False where the file is too short or has neither order's magic number.
  bool FindOrder() {
    // An empty optional never equals kMagic, so a file under four bytes fails both comparisons and
    // needs no check of its own.
    const std::optional<std::uint32_t> magic = Word(0);
    if (magic == kMagic) return true;
    swapped_ = true;
    return Word(0) == kMagic;
  }

  std::optional<std::uint32_t> Word(std::size_t at) const {
    // Comparing at with the size first keeps the subtraction from wrapping round, and no sum is
    // formed that could overflow.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Builds the value from its highest byte down. Unswapped, the file is little-endian: DE 12
      // 04 95 is read from index 3 to index 0 and gives 0x950412DE. Swapped, the same value stands
      // as 95 04 12 DE and is read forwards.
      const auto byte = static_cast<std::uint8_t>(bytes_[at + static_cast<std::size_t>(swapped_ ? i : 3 - i)]);
      value = value << 8 | byte;
    }
    return value;
  }

  // The string whose length and offset stand at entry of the table at
  // table, if it lies whole in the file, its closing zero included.
  std::optional<std::string_view> String(std::uint32_t table, std::uint32_t entry) const {
    // An entry is two words, length and then offset, hence 8 bytes; entry 2 of a table at 28
    // starts at 44.
    const std::size_t at = std::size_t{table} + std::size_t{entry} * 8;
    const std::optional<std::uint32_t> length = Word(at);
    const std::optional<std::uint32_t> offset = Word(at + 4);
    // The "<=" keeps one byte free after the string for its closing zero. With offset 10 in a file
    // of 14 bytes, length 3 passes and length 4 is refused.
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset <= *length) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

std::string Key(std::string_view context, std::string_view english) {
  std::string key;
  // Without a context the key is the English text alone, with no separator before it, as the file
  // stores such entries.
  if (!context.empty()) key.append(context).push_back(kContextEnd);
  key.append(english);
  return key;
}

// The locale's name as far as its language and territory: "fr_CA.UTF-8@euro"
// gives "fr_CA", then "fr".
void AddReduced(std::string_view entry, std::vector<std::string>& languages) {
  const std::string_view name = entry.substr(0, entry.find_first_of(".@"));
  if (name.empty()) return;
  const auto add = [&languages](std::string_view language) {
    // A language already listed keeps its earlier, more preferred place.
    if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.emplace_back(language);
  };
  add(name);
  if (const std::size_t territory = name.find('_'); territory != std::string_view::npos && territory > 0) {
    add(name.substr(0, territory));
  }
}

}  // namespace

// Testing for "en_" and not just "en" keeps other codes that begin with the same two letters from
// counting as English.
bool IsEnglish(std::string_view language) { return language == "en" || language.starts_with("en_"); }

std::optional<MoCatalogue> MoCatalogue::Read(std::string_view bytes) {
  MoReader reader(bytes);
  if (!reader.FindOrder()) return std::nullopt;
  const std::optional<std::uint32_t> revision = reader.Word(4);
  const std::optional<std::uint32_t> count = reader.Word(8);
  const std::optional<std::uint32_t> originals = reader.Word(12);
  const std::optional<std::uint32_t> translations = reader.Word(16);
  // Revision 0 is the one form msgfmt writes for catalogues like these.
  if (revision != 0U || !count || !originals || !translations) return std::nullopt;
  if (*count > bytes.size() / 16) return std::nullopt;  // two tables of 8 bytes an entry
  MoCatalogue catalogue;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> original = reader.String(*originals, i);
    const std::optional<std::string_view> translation = reader.String(*translations, i);
    if (!original || !translation) return std::nullopt;
    // The strings are copied because the views point into bytes, which belongs to the caller. If
    // an original occurs twice, the later translation wins.
    catalogue.translations_.insert_or_assign(std::string(*original), std::string(*translation));
  }
  return catalogue;
}

std::optional<std::string> MoCatalogue::Find(std::string_view context, std::string_view english) const {
  const auto found = translations_.find(Key(context, english));
  // An entry with an empty translation counts as untranslated, so Message falls back to the
  // English text.
  if (found == translations_.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

std::string MoCatalogue::HeaderField(std::string_view field) const {
  // A ".mo" file keeps its header as the translation of the empty string.
  const auto header = translations_.find(std::string());
  if (header == translations_.end()) return {};
  const std::string_view text = header->second;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    // The size test makes the index valid, and the colon test keeps "Language" from matching a
    // line such as "Language-Team: ...".
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':') {
      const std::string_view value = line.substr(field.size() + 1);
      // For a value that is empty or all blanks the search gives npos; min turns that into the
      // size, so substr returns "" and does not throw.
      return std::string(value.substr(std::min(value.find_first_not_of(' '), value.size())));
    }
    start = end + 1;
  }
  return {};
}

std::size_t MoCatalogue::ContextCount() const {
  return static_cast<std::size_t>(std::count_if(translations_.begin(), translations_.end(), [](const auto& entry) {
    return entry.first.find(kContextEnd) != std::string::npos && !entry.second.empty();
  }));
}

Catalogue MoCatalogue::ForMessages() && {
  // The catalogue is moved out of this object into shared ownership, so copies of the returned
  // function use one table, which lives as long as the last of them.
  auto shared = std::make_shared<const MoCatalogue>(std::move(*this));
  return [shared](std::string_view name, std::string_view english) { return shared->Find(name, english); };
}

std::vector<std::string> WantedLanguages(const Environment& environment) {
  const auto set = [&environment](const char* name) -> std::string {
    const std::optional<std::string> value = environment(name);
    return value ? *value : std::string();
  };
  std::string locale = set("LC_ALL");
  if (locale.empty()) locale = set("LC_MESSAGES");
  if (locale.empty()) locale = set("LANG");
  const std::string_view base = std::string_view(locale).substr(0, locale.find_first_of(".@"));
  // This return has to come before LANGUAGE is read, since that list has no say in the C locale.
  // "C.UTF-8" is covered too, because base ends before the point.
  if (base.empty() || base == "C" || base == "POSIX") return {"en"};
  std::vector<std::string> languages;
  const std::string list = set("LANGUAGE");
  // An empty piece, from an unset list or a doubled colon, is ignored by AddReduced. With LANGUAGE
  // "fr_CA:de" and the locale "fr_FR.UTF-8" the result is fr_CA, fr, de, fr_FR.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    AddReduced(std::string_view(list).substr(start, end - start), languages);
    start = end + 1;
  }
  AddReduced(locale, languages);
  return languages;
}

}  // namespace glyphmaze::text
