// Catalogues of other languages: reading a ".mo" file, and which language the
// desktop asks for.
#include "text/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/languages.h"
#include "tests/support/mo_file.h"

namespace glyphmaze::text {
namespace {

using testing::MoFile;

// The first entry, with an empty original, is the header that HeaderField reads. MoFile sorts the
// entries, so their order here is free. An English text starting with a hex digit, such as
// "Cancel", would run into the \x04 escape and need a split literal.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Language: fr\nPlural-Forms: nplurals=2; plural=(n > 1);\n"},
    {"NewGameButton\x04New Game", "Nouvelle partie"},
    {"Word Search", "Mots cachés"},
    {"PrintButton\x04Print", ""},
};

TEST(MoCatalogue, findsATranslationByNameAndEnglishInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    const auto catalogue = MoCatalogue::Read(MoFile(kEntries, bigEndian));
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(catalogue) << bigEndian;
    EXPECT_EQ(catalogue->Find("NewGameButton", "New Game"), "Nouvelle partie");
    EXPECT_EQ(catalogue->Find("Word Search"), "Mots cachés");
    EXPECT_EQ(catalogue->HeaderField("Language"), "fr");
    EXPECT_EQ(catalogue->HeaderField("Plural-Forms"), "nplurals=2; plural=(n > 1);");
    // A field's name must match whole: "Lang" is only the start of "Language".
    EXPECT_EQ(catalogue->HeaderField("Lang"), "");
  }
}

// A translation is of one English text: where the English has changed since,
// or the catalogue left it empty, the message stays English.
TEST(MoCatalogue, hasNothingForAnotherNameAChangedEnglishOrAnEmptyTranslation) {
  const auto catalogue = MoCatalogue::Read(MoFile(kEntries));
  ASSERT_TRUE(catalogue);
  EXPECT_FALSE(catalogue->Find("CancelButton", "New Game"));
  EXPECT_FALSE(catalogue->Find("NewGameButton", "New game"));
  // The entry exists only under its name, so the English alone does not reach it.
  EXPECT_FALSE(catalogue->Find("New Game"));
  EXPECT_FALSE(catalogue->Find("PrintButton", "Print"));
}

// Each damaged copy changes one thing in a good little-endian file, where a word's highest byte
// comes last.
TEST(MoCatalogue, isRefusedWhenItIsNotOneOrPointsPastItsEnd) {
  const std::string good = MoFile(kEntries);
  std::string badMagic = good;
  badMagic[0] = 'x';
  std::string newerRevision = good;
  // The revision is the word at bytes 4 to 7; setting byte 6 makes it 0x10000, a new major
  // revision.
  newerRevision[6] = 1;
  std::string pastTheEnd = good;
  // The table of originals starts at byte 28 with a length, then an offset whose highest byte is
  // 35. This original is the empty one, so its offset alone is out of range.
  pastTheEnd[28 + 4 + 3] = '\x7f';  // the first original's offset
  std::string hugeCount = good;
  // The count at bytes 8 to 11 becomes 0x7f000004.
  hugeCount[8 + 3] = '\x7f';
  const std::map<std::string, std::string> cases = {
      {"empty", ""},
      {"cut in the header", good.substr(0, 20)},
      {"cut in the strings", good.substr(0, good.size() - 3)},
      {"another magic number", badMagic},
      {"a revision not known", newerRevision},
      {"an offset past the end", pastTheEnd},
      {"more entries than bytes", hugeCount},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(MoCatalogue::Read(bytes)) << name;
}

struct LanguageCase {
  std::map<std::string, std::string> environment;
  std::vector<std::string> wanted;
};

TEST(WantedLanguages, followTheLocaleAndLanguageListAsGettextDoes) {
  // Order counts in wanted. Each locale loses its encoding and modifier, then is followed by its
  // bare language: "de_AT.UTF-8@euro" gives "de_AT", "de". An empty variable counts as unset, and
  // empty items in LANGUAGE are skipped.
  const std::vector<LanguageCase> cases = {
      {{}, {"en"}},
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
      {{{"LANG", "de_AT.UTF-8@euro"}, {"LC_MESSAGES", ""}}, {"de_AT", "de"}},
      // LC_ALL, then LC_MESSAGES, then LANG; the first set one is the locale.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"es_ES", "es"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "fr_CA.UTF-8"}}, {"fr_CA", "fr"}},
      // LANGUAGE's list comes first, but only outside the C locale.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:fr_FR"}}, {"es", "fr_FR", "fr", "de_DE", "de"}},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, {"en"}},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {"en"}},
      {{{"LANG", "POSIX"}}, {"en"}},
      {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "::"}}, {"en_GB", "en"}},
  };
  for (const LanguageCase& c : cases) {
    std::string shown;
    // Names the failing case by its variables, as the cases have no names.
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(WantedLanguages(testing::EnvironmentOf(c.environment)), c.wanted) << shown;
  }
}

}  // namespace
}  // namespace glyphmaze::text
