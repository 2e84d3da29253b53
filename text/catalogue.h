#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/messages.h"

// The translations of another language: a gettext catalogue (a ".mo" file,
// made by msgfmt from the language's ".po" file), read into memory, and
// the choice of language the desktop asks for.
namespace glyphmaze::text {

class MoCatalogue {
 public:
  // The catalogue in bytes, else nothing: not a catalogue, or one whose
  // tables point past its end.
  static std::optional<MoCatalogue> Read(std::string_view bytes);

  // The translation of english in its context (a message's name), nothing
  // where the catalogue has none or an empty one.
  std::optional<std::string> Find(std::string_view context, std::string_view english) const;
  // The same without a context (the menu entry's and AppStream's texts).
  std::optional<std::string> Find(std::string_view english) const { return Find({}, english); }

  // The value of one field of the catalogue's header ("Language"), else "".
  std::string HeaderField(std::string_view field) const;

  // How many of its translations have a context: those of the program's
  // messages, whose context is the message's name.
  std::size_t ContextCount() const;

  // The catalogue as Message reads it.
  Catalogue ForMessages() &&;

 private:
  std::unordered_map<std::string, std::string> translations_;  // "context\x04english" or "english"
};

// The languages the desktop asks for, first choice first, as gettext reads
// them: the locale is the first set of LC_ALL, LC_MESSAGES and LANG; in the
// C or POSIX locale (or none) it is English whatever else is set; otherwise
// LANGUAGE's list (separated by ":") comes first, then the locale. Each
// entry is reduced to "language_TERRITORY" and then "language"
// ("fr_CA.UTF-8@euro" asks for "fr_CA", then "fr").
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::vector<std::string> WantedLanguages(const Environment& environment);

// Whether language is English ("en", "en_GB"), which has no catalogue: its
// texts are the messages' own.
bool IsEnglish(std::string_view language);

}  // namespace glyphmaze::text
