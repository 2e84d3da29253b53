#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphmaze::storage {

// A profile file held as its bytes and the spans of its headers and entries
// in them, so that an edit changes only the value or adds only the lines it
// must and every other byte of the file comes out as it went in.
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
// Sections are found through their names in order, keys by a walk of their
// section, or, in a large section, through its keys in order; comparisons
// stop at the first byte that differs. Precondition: the text, with what
// edits add, stays under 4 GiB.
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

  // The value; nullopt when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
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
    std::uint32_t insertAt;     // where added keys go: after its last entry, else its header
    std::uint32_t first, last;  // its entries
    std::uint32_t count;
  };

  std::string_view Of(Span span) const { return {text_.data() + span.at, span.size}; }
  Span Append(std::string_view text);
  std::optional<std::uint32_t> FindSection(std::string_view name) const;
  std::optional<std::uint32_t> FindEntry(std::uint32_t section, std::string_view key) const;
  const std::vector<std::uint32_t>& KeysInOrder(std::uint32_t section) const;
  Span OriginalValue(const Entry& entry) const;
  void AddEntry(std::uint32_t section, Span key, Span value);
  void AppendAdded(std::string& out, const Section& section, bool withHeader) const;

  std::string text_;  // the file, then what Set wrote
  std::uint32_t fileSize_ = 0;
  std::uint32_t fileEntries_ = 0;  // entries_ up to here were read from the file
  char break_ = '\n';
  std::string_view lineEnd_ = "\n";
  std::vector<Entry> entries_;
  std::vector<Section> sections_;      // in file order, then those Set added
  std::vector<std::uint32_t> byName_;  // sections_ ordered by name, the first of a name first
  // The entries of each large section that was looked up, ordered by key.
  mutable std::map<std::uint32_t, std::vector<std::uint32_t>> byKey_;
};

}  // namespace glyphmaze::storage
