#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/files.h"
#include "storage/profile_store.h"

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
// Parsing finds the headers. A section read whole is read from its lines each
// time; one searched or edited keeps its entries. Sections are searched in
// file order at first, then by their ordered names, and so are the keys of a
// long section. Precondition: the text, with what edits add, stays under 4 GiB.
class IniDocument {
 public:
  static IniDocument Parse(files::Bytes text);  // never fails: any bytes make some document

  // Whether Set can store a name so that it reads back: not blank, no line
  // break or NUL, and for a key no "=" and no "[", ";" or "#" first.
  static bool IsStorableSection(std::string_view name);
  static bool IsStorableKey(std::string_view key);
  // A name or value without the blanks the file drops around it.
  static std::string_view WithoutBlanks(std::string_view text);

  // The value; nullopt when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // The section's entries in order, as Get gives their values; empty when it is missing.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // Replaces the key's value, or adds the key after the last entry of its
  // section, or the section at the end. A value with edge blanks, or enclosed
  // in double quotes, is written in quotes so that Get gives it back. False
  // when the key held the value already, written the same way. Precondition:
  // the names are storable and the value holds no line break or NUL.
  bool Set(std::string_view section, std::string_view key, std::string_view value) {
    return Set(section, std::array{ProfileStore::KeyValue{key, value}});
  }
  // Set of each entry in turn, the section looked up once; false when none changed the document.
  bool Set(std::string_view section, ProfileStore::KeyValues entries);

  files::Bytes Text() const;

 private:
  struct Span {
    std::uint32_t at, size;  // in text_; past fileSize_, or a name or key at it: written by Set
  };
  struct Entry {
    Span key, value, fileValue;  // the value as written, quotes and all, now and in the file
  };
  struct Lines {                         // what a section's lines hold, once read
    std::uint32_t insertAt = 0;          // where added keys go: after its last entry, else its header
    std::uint32_t fileEntries = 0;       // entries up to here are the file's
    std::vector<Entry> entries{};        // in file order, then those Set added
    std::vector<std::uint32_t> byKey{};  // entries ordered by key, the first of a key first, in a long section
  };
  struct Section {
    Span name;
    std::uint32_t body, end;           // its lines in the file
    bool repeated = false;             // an earlier section has its name, once names are ordered
    std::uint32_t lines = UINT32_MAX;  // in lines_ once read, as most sections of a file never are
  };

  static constexpr std::size_t kShortSection = 32;  // entries searched in order
  static constexpr int kSearchesInOrder = 8;        // names looked for before they are ordered

  std::string_view Of(Span span) const { return {text_.data() + span.at, span.size}; }
  Span SpanOf(std::string_view part) const {  // part lies in text_
    return Span{static_cast<std::uint32_t>(part.data() - text_.data()), static_cast<std::uint32_t>(part.size())};
  }
  auto NameOf() const {
    return [this](std::uint32_t s) { return Of(sections_[s].name); };
  }
  auto KeyOf(const Lines& lines) const {
    return [this, &lines](std::uint32_t e) { return Of(lines.entries[e].key); };
  }
  Span Append(std::string_view text);
  std::string_view ValueOf(Span value) const;         // without the quotes that enclose it
  Section* FindSection(std::string_view name) const;  // null when it is missing
  Entry* FindEntry(Lines& lines, std::string_view key) const;
  template <typename Add>
  void EachEntry(const Section& section, Add add) const;
  Lines& LinesOf(Section& section) const;  // read at the first call
  void AddEntry(Lines& lines, Span key, Span value) const;

  files::Bytes text_;  // the file, then what Set wrote
  std::uint32_t fileSize_ = 0;
  char break_ = '\n';
  std::string_view lineEnd_ = "\n";
  mutable std::vector<Section> sections_;      // in file order, then those Set added
  mutable std::vector<Lines> lines_;           // of the sections read, in the order they were
  mutable std::vector<std::uint32_t> byName_;  // sections_ by name, the first of a name first, once indexed_
  mutable bool indexed_ = false;
  mutable int lookups_ = 0;
  mutable std::uint32_t recent_ = UINT32_MAX;  // the section found last: a run of edits in it looks it up once
  mutable std::uint32_t missingAt_ = 0;        // in byName_, of the name the last search of it did not find
};

}  // namespace glyphmaze::storage
