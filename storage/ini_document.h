#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphmaze::storage {

// A profile file held as its bytes and the spans of its headers and entries
// in them, so that an edit changes only the value or adds only the lines it
// must, and every other byte comes out as it went in.
// - A line ends at "\n" or, in a file without one, at "\r"; new lines take
//   the file's first line ending. A UTF-8 byte-order mark before the first
//   line belongs to no name or value. Blanks are spaces, tabs and CRs.
// - Blank lines and lines whose first non-blank is ";" or "#" are comments.
// - "[name]" opens a section, the name running to the last "]" of the line;
//   "key=value" is an entry of the section above it, the key running to the
//   first "=". Blanks around names and values are dropped; a value enclosed
//   in double quotes loses one pair of them. Every other line, and entries
//   before the first header, belong to nothing and are kept as they are.
// - Names match without regard to ASCII letter case; of a section or a key
//   that occurs twice, the first counts, for reads and edits.
// Sections are found through their names in order, keys through the keys of
// their section in order. Precondition: the text, with what edits add, stays
// under 4 GiB.
class IniDocument {
 public:
  static IniDocument Parse(std::string text);  // never fails: any bytes make some document

  // Whether Set can store a name so that it reads back: not blank, no line
  // break or NUL, and for a key no "=" and no "[", ";" or "#" first.
  static bool IsStorableSection(std::string_view name);
  static bool IsStorableKey(std::string_view key);
  // Both names storable, and a value without line break or NUL.
  static bool CanSet(std::string_view section, std::string_view key, std::string_view value);

  // The value; nullopt when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Whether Set would leave the document as it is.
  bool Holds(std::string_view section, std::string_view key, std::string_view value) const;

  // Replaces the key's value, or adds the key after the last entry of its
  // section, or the section at the end. A value with edge blanks, or enclosed
  // in double quotes, is written in quotes so that Get gives it back. False
  // when the key held the value already, written the same way. Precondition:
  // the names are storable and the value holds no line break or NUL.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Span {
    std::uint32_t at, size;  // in text_
  };
  // A value or key at or past fileSize_ was written by Set.
  struct Entry {
    Span key, value;     // the value as written, quotes and all
    std::uint32_t next;  // the section's next entry, in file order, then those Set added
  };
  struct Section {
    Span name;
    std::uint32_t insertAt;      // where added keys go: after its last entry, else its header
    std::uint32_t first, last;   // its entries
    std::uint32_t keys = kNone;  // its entries ordered by key in byKey_, once looked up
  };

  std::string_view Of(Span span) const { return {text_.data() + span.at, span.size}; }
  auto NameOf() const {
    return [this](std::uint32_t s) { return Of(sections_[s].name); };
  }
  auto KeyOf() const {
    return [this](std::uint32_t e) { return Of(entries_[e].key); };
  }
  Span Append(std::string_view text);
  std::optional<std::uint32_t> FindSection(std::string_view name) const;
  std::optional<std::uint32_t> FindEntry(std::uint32_t section, std::string_view key) const;
  void AddEntry(std::uint32_t section, Span key, Span value);

  std::string text_;  // the file, then what Set wrote
  std::uint32_t fileSize_ = 0;
  std::uint32_t fileEntries_ = 0;  // entries_ up to here were read from the file
  char break_ = '\n';
  std::string_view lineEnd_ = "\n";
  std::vector<Entry> entries_;
  mutable std::vector<Section> sections_;  // in file order, then those Set added
  std::vector<std::uint32_t> byName_;      // sections_ ordered by name, the first of a name first
  mutable std::vector<std::vector<std::uint32_t>> byKey_;
  // The section found last: a run of reads or writes in one section looks it up once.
  mutable std::uint32_t recent_ = kNone;
};

}  // namespace glyphmaze::storage
