#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/name_table.h"

namespace glyphmaze::storage {

// A profile file held as its lines, so that an edit rewrites only the line it
// touches and every other byte of the file comes out as it went in.
//
// How lines are read:
// - A UTF-8 byte-order mark before the first line, and the "\r" of a "\r\n",
//   belong to no name or value. New lines take the file's first line ending.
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
//
// Blanks are spaces, tabs and carriage returns. Parsing finds only the section
// headers; a section's lines are split and its entries found at its first
// lookup or edit, so a section never looked at costs one search for "[".
// Not safe for concurrent readers: a lookup may parse a section or build an
// index.
class IniDocument {
 public:
  IniDocument();
  ~IniDocument();
  IniDocument(IniDocument&&) noexcept;
  IniDocument& operator=(IniDocument&&) noexcept;
  IniDocument(const IniDocument&) = delete;
  IniDocument& operator=(const IniDocument&) = delete;

  // Never fails: any bytes make some document, in time linear in their size.
  static IniDocument Parse(std::string text);

  // Whether Set can store a name so that it reads back: a section name that is
  // not blank; a key that is not blank, holds no "=" and does not begin with
  // "[", ";" or "#". Neither may hold a line break or a NUL.
  static bool IsStorableSection(std::string_view name);
  static bool IsStorableKey(std::string_view key);

  // The name as the file holds it: without its edge blanks.
  static std::string_view TrimName(std::string_view name);

  // The value as written; nullopt when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // As Get, as a view into the document, valid until its next edit.
  std::optional<std::string_view> View(std::string_view section, std::string_view key) const;

  // Replaces the value of the key in place, or adds the key after the last
  // entry of its section, or adds the section at the end of the file. Names
  // are stored without their edge blanks. A value with edge blanks, or one
  // enclosed in double quotes, is written in double quotes so that Get gives
  // it back exactly. Precondition: the names are storable and the value holds
  // no line break or NUL. Returns whether the text changed: false when the
  // key held the value already, written in the same way.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

  // Whether the document is text as parsed, with no edit that changed it.
  bool IsUneditedParseOf(std::string_view text) const;

 private:
  struct Line {
    std::string_view text;  // with its line ending; points into raw_ or owned_
    std::int32_t owned = -1;  // index in owned_ when the text is held there
  };
  struct Entry {
    std::string_view key;  // points into raw_ or owned_, never into a line that may be rewritten
    std::uint32_t line;
  };
  // The lines before the first header, then one block per header, with its
  // entries in file order. A block read from the file holds only its bytes
  // until it is first looked at. A large block gets an index of its entries
  // at its first lookup; small ones are searched in order.
  struct Block {
    std::string_view bytes;  // while not parsed: the block as loaded, into raw_
    bool parsed = true;
    std::vector<Line> lines;
    std::vector<Entry> entries;
    NameTable index;  // entry line by key, the first of a name; empty until built
  };
  struct Place {
    std::uint32_t block;
    std::uint32_t line;
  };

  Block& Parsed(std::uint32_t block) const;
  void Rewrite(Line& line, std::string text);
  std::string_view Keep(std::string_view name);
  std::optional<Place> Find(std::string_view section, std::string_view key) const;
  std::optional<std::uint32_t> FindSection(std::string_view name) const;
  static std::optional<std::uint32_t> FindEntry(Block& block, std::string_view key);
  std::uint32_t AddSection(std::string_view name);
  void EndLastLine();

  // Held apart so that the views into them survive a move of the document.
  std::unique_ptr<std::string> raw_;
  std::vector<std::unique_ptr<std::string>> owned_;
  mutable std::vector<Block> blocks_;  // a lookup parses the block it reaches
  NameTable sections_;  // block by section name, the first of a name
  // The section last found: a scan reads one section key after key. Sections
  // are never removed and the first of a name stays, so it never goes stale.
  struct LastSection {
    std::string name;
    std::uint32_t block = 0;
  };
  mutable std::optional<LastSection> lastSection_;
  std::string_view lineEnd_ = "\n";
};

}  // namespace glyphmaze::storage
