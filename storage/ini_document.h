#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/profile_store.h"

namespace glyphmaze::storage {

// A profile file held as its text with an index of its headers and entries,
// so that an edit changes only the value or adds only the lines it must and
// every other byte of the file comes out as it went in.
//
// How lines are read:
// - A line ends at "\n" or, in a file without one, at "\r". New lines take
//   the file's first line ending ("\n" when it has none). A UTF-8 byte-order
//   mark before the first line belongs to no name or value.
// - Blank lines and lines whose first non-blank character is ";" or "#" are
//   comments.
// - "[name]" opens a section: the name runs to the last "]" of the line, so a
//   name holding "]" reads back; blanks around it are dropped.
// - "key=value" is an entry of the section above it: the key runs to the first
//   "=". Blanks around key and value are dropped; a value enclosed in double
//   quotes loses one pair of them. Entries before the first header, and
//   every other line, belong to nothing and are kept as they are.
// - Section and key names match without regard to ASCII letter case; where a
//   section or a key occurs twice, the first one counts, for reads and edits.
// Blanks are spaces, tabs and carriage returns.
//
// Lookups are binary searches of sorted indexes, so their cost does not
// depend on which names the file holds. Beside the text, a header costs 32
// bytes and an entry 12. Precondition: the text is shorter than 4 GiB.
class IniDocument {
 public:
  // Never fails: any bytes make some document.
  static IniDocument Parse(std::string text);

  // Whether Set can store a name so that it reads back: a section name that is
  // not blank; a key that is not blank, holds no "=" and does not begin with
  // "[", ";" or "#". Neither may hold a line break or a NUL.
  static bool IsStorableSection(std::string_view name);
  static bool IsStorableKey(std::string_view key);

  // The name as the file holds it: without its edge blanks.
  static std::string_view TrimName(std::string_view name);

  // The value as written; nullopt when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const {
    const auto value = View(section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
  }
  // As Get, as a view into the document, valid until its next edit.
  std::optional<std::string_view> View(std::string_view section, std::string_view key) const;

  // Replaces the value of the key, or adds the key after the last entry of
  // its section, or adds the section at the end of the file. Names are stored
  // without their edge blanks. A value with edge blanks, or one enclosed in
  // double quotes, is written in double quotes so that Get gives it back
  // exactly. Precondition: the names are storable and the value holds no line
  // break or NUL. Returns whether the text changed: false when the key held
  // the value already, written in the same way.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

 private:
  struct Entry {
    std::uint32_t key, keyLength;  // in text_
    std::uint32_t prefix;          // the key's first bytes, see Prefix
  };
  struct Section {
    std::uint32_t name, nameLength;  // in text_; past fileSize_ for a section added by Set
    std::uint32_t first;             // its entries, entries_[first] up to the next section's first
    std::uint32_t insertAt;          // where keys added to it go: after its last entry, else its header
  };
  // A section by its name's first bytes, so that a search reads the names
  // themselves only where those agree.
  struct Named {
    std::uint64_t prefix;
    std::uint32_t section;
  };
  struct Added {
    std::uint32_t section;
    std::string key, value;  // the value as written, quotes and all
  };
  using AddedKey = std::pair<std::uint32_t, std::string>;
  struct AddedLess {
    bool operator()(const AddedKey& a, const AddedKey& b) const {
      return a.first != b.first ? a.first < b.first : CompareNames(a.second, b.second) < 0;
    }
  };

  std::string_view Name(const Section& section) const { return {text_.data() + section.name, section.nameLength}; }
  std::string_view Key(const Entry& entry) const { return {text_.data() + entry.key, entry.keyLength}; }
  std::pair<std::uint32_t, std::uint32_t> ValueRange(const Entry& entry) const;
  std::optional<std::uint32_t> FindSection(std::string_view name) const;
  std::optional<std::uint32_t> FindEntry(std::uint32_t section, std::string_view key) const;
  std::string_view WrittenValue(std::uint32_t entry) const;
  std::uint32_t AddSection(std::string_view name);

  std::string text_;  // the file, then the names of sections added by Set
  std::uint32_t fileSize_ = 0;
  char break_ = '\n';
  std::string_view lineEnd_ = "\n";
  std::vector<Entry> entries_;      // each section's sorted by key, the first of a name first
  std::vector<Section> sections_;   // in file order, then those added by Set
  // sections_ sorted by name, the first of a name first.
  std::vector<Named> byName_;
  // Values written by Set over those of entries, quotes and all, and for
  // each entry its value's place there plus one (0: none); empty until the
  // first such write.
  std::vector<std::pair<std::uint32_t, std::string>> values_;
  std::vector<std::uint32_t> valueOf_;
  std::vector<Added> added_;                        // in the order Set added them
  std::map<AddedKey, std::uint32_t, AddedLess> addedIndex_;  // into added_
};

}  // namespace glyphmaze::storage
