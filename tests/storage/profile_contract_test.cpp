// What every caller relies on from the two profile calls, held against each
// backend of the store through the calls' own code, and the calls themselves
// on a file they name.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "storage/file_profile_store.h"
#include "storage/profile.h"
#include "storage/profile_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/memory_profile_store.h"

// The backends stand outside any namespace so that the test names end in
// <MemoryStoreBackend> and <FileStoreBackend>.
struct MemoryStoreBackend {
  // Gives an empty store, owned by the caller.
  std::unique_ptr<glyphmaze::storage::ProfileStore> Make() {
    return std::make_unique<glyphmaze::storage::MemoryProfileStore>();
  }
};

struct FileStoreBackend {
  // Has to outlive the store made on it, since the store works on files in this folder.
  glyphmaze::testing::TempFolder folder;
  std::unique_ptr<glyphmaze::storage::ProfileStore> Make() {
    using glyphmaze::storage::FileProfileStore;
    return std::make_unique<FileProfileStore>(FileProfileStore::Options{folder.path(), {}});
  }
};

namespace glyphmaze::storage {
namespace {

constexpr const char* kFile = "wsearch.ini";

// Runs the same tests on each backend. Get and Put go through the profile calls, so a test covers
// both the call and the store below it; store_ is used directly where C strings or a fixed buffer
// would get in the way.
template <typename Backend>
class ProfileContract : public ::testing::Test {
 protected:
  struct Result {
    unsigned long count;
    std::string text;  // the first count characters of the buffer
  };

  // The default size of 32 leaves room for 31 characters and the NUL. size may not exceed the 64
  // characters of the buffer below, and must be at least 1 for the checks to hold.
  Result Get(const char* section, const char* key, const char* defaultValue = "dflt", unsigned long size = 32) {
    std::array<char, 64> buffer;
    // Blanks instead of zeros, so that a call that forgets its closing NUL fails the check on
    // buffer[count].
    buffer.fill(' ');
    const unsigned long count = GetProfileString(*store_, section, key, defaultValue, buffer.data(), size, kFile);
    EXPECT_LT(count, size);
    EXPECT_EQ(buffer[count], '\0') << "the result ends with a NUL inside size";
    // Built from the returned count, not from the first NUL, so a wrong count shows up in the text
    // as well.
    return {count, std::string(buffer.data(), count)};
  }
  // Gives 1 when the value was written and 0 when the call refused it.
  int Put(const char* section, const char* key, const char* value) {
    return WriteProfileString(*store_, section, key, value, kFile);
  }

  Backend backend_;
  // Made from backend_, which therefore has to be declared first. The reverse order at destruction
  // also ends the store before the file backend's folder goes.
  std::unique_ptr<ProfileStore> store_ = backend_.Make();
};

// Writes made while it lives reach the store's medium once, at its end.
class Batch {
 public:
  // Batches may nest, so each begin needs its own end; tying the end to the destructor keeps the
  // pair whole even when an ASSERT leaves the test early.
  explicit Batch(ProfileStore& store) : store_(store) { store_.BeginBatch(); }
  ~Batch() { store_.EndBatch(); }
  // A copy would end the same batch a second time.
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  ProfileStore& store_;
};

using Backends = ::testing::Types<MemoryStoreBackend, FileStoreBackend>;
TYPED_TEST_SUITE(ProfileContract, Backends);

TYPED_TEST(ProfileContract, missingFileSectionOrKeyGivesTheDefaultAndItsLength) {
  EXPECT_EQ(this->Get("games", "1", "none").text, "none");
  ASSERT_EQ(this->Put("games", "1", "FRUIT"), 1);
  // The first pair is a missing key in a section that exists, the second a section that does not
  // exist. The read before the first Put covered the missing file.
  for (const auto& [section, key] : {std::pair{"games", "2"}, std::pair{"FRUIT", "1"}}) {
    const auto r = this->Get(section, key, "none");
    EXPECT_EQ(r.count, 4u);
    EXPECT_EQ(r.text, "none");
  }
  EXPECT_EQ(this->Get("games", "2", "").count, 0u);
}

// A key that exists with nothing after it is an answer in itself; the default is for keys that are
// not there.
TYPED_TEST(ProfileContract, keyWithEmptyValueReadsAsEmptyNotTheDefault) {
  ASSERT_EQ(this->Put("games", "4", ""), 1);
  const auto r = this->Get("games", "4", "none");
  EXPECT_EQ(r.count, 0u);
  EXPECT_EQ(r.text, "");
}

TYPED_TEST(ProfileContract, longValueIsCutToTheBufferAndAlwaysEndedInsideIt) {
  const std::string longName(40, 'Q');
  ASSERT_EQ(this->Put("games", "1", longName.c_str()), 1);
  // The NUL takes one place of the size, so 32 gives 31 characters, 5 gives 4, and 1 leaves room
  // for the NUL alone and a count of 0. The default is cut by the same rule: size 4 leaves "a l".
  EXPECT_EQ(this->Get("games", "1").text, std::string(31, 'Q'));
  EXPECT_EQ(this->Get("games", "1", "", 5).text, "QQQQ");
  EXPECT_EQ(this->Get("games", "1", "", 1).count, 0u);
  EXPECT_EQ(this->Get("nothing", "1", "a long default text", 4).text, "a l");
}

TYPED_TEST(ProfileContract, zeroSizeOrNullBufferWritesNothingAndReturnsZero) {
  ASSERT_EQ(this->Put("games", "1", "FRUIT"), 1);
  std::array<char, 8> buffer;
  buffer.fill('#');
  // Called directly, because Get expects a count below size and a NUL in the buffer, and neither
  // can hold for size 0.
  EXPECT_EQ(GetProfileString(*this->store_, "games", "1", "d", buffer.data(), 0, kFile), 0u);
  EXPECT_EQ(std::string(buffer.data(), buffer.size()), "########");
  EXPECT_EQ(GetProfileString(*this->store_, "games", "1", "d", nullptr, 32, kFile), 0u);
}

TYPED_TEST(ProfileContract, writeReplacesOnlyThatKeysValue) {
  ASSERT_EQ(this->Put("games", "1", "FRUIT"), 1);
  ASSERT_EQ(this->Put("games", "2", "ANIMALS"), 1);
  ASSERT_EQ(this->Put("FRUIT", "1", "APPLE"), 1);
  // Key 1 exists in two sections and games has a second key, so a write that matched on the key
  // alone, or rewrote the whole section, would show in the reads below.
  ASSERT_EQ(this->Put("games", "1", "VEG"), 1);
  EXPECT_EQ(this->Get("games", "1").text, "VEG");
  EXPECT_EQ(this->Get("games", "2").text, "ANIMALS");
  EXPECT_EQ(this->Get("FRUIT", "1").text, "APPLE");
}

TYPED_TEST(ProfileContract, sectionAndKeyNamesMatchWithoutRegardToCase) {
  ASSERT_EQ(this->Put("Settings", "Visible", "1"), 1);
  EXPECT_EQ(this->Get("settings", "visible").text, "1");
  // Must replace the value written as Settings/Visible, not add a second entry beside it; the read
  // in the first spelling would then still find "1".
  ASSERT_EQ(this->Put("SETTINGS", "VISIBLE", "0"), 1);
  EXPECT_EQ(this->Get("Settings", "Visible").text, "0");
  ASSERT_EQ(this->Put("Animals", "1", "LION"), 1);
  EXPECT_EQ(this->Get("ANIMALS", "1").text, "LION");
}

TYPED_TEST(ProfileContract, readUnderAnEmptySectionOrKeyGivesTheDefault) {
  ASSERT_EQ(this->Put("games", "1", "FRUIT"), 1);
  // An empty name is no error for a read, which falls back to the default, but a write under one
  // is refused.
  EXPECT_EQ(this->Get("", "1", "none").text, "none");
  EXPECT_EQ(this->Get("games", "", "none").text, "none");
  EXPECT_EQ(this->Put("", "1", "X"), 0);
  EXPECT_EQ(this->Put("games", "", "X"), 0);
}

TYPED_TEST(ProfileContract, nullArgumentsAreRefusedOrReadAsTheDefault) {
  ProfileStore& store = *this->store_;
  EXPECT_EQ(WriteProfileString(store, nullptr, "k", "v", kFile), 0);
  EXPECT_EQ(WriteProfileString(store, "s", nullptr, "v", kFile), 0);
  EXPECT_EQ(WriteProfileString(store, "s", "k", nullptr, kFile), 0);
  EXPECT_EQ(WriteProfileString(store, "s", "k", "v", nullptr), 0);
  std::array<char, 32> buffer{};
  // A null default stands for the empty string, hence a count of 0. A null file name is treated as
  // a file without the key, so the one-character default "d" comes back.
  EXPECT_EQ(GetProfileString(store, "s", "k", nullptr, buffer.data(), 32, kFile), 0u);
  EXPECT_EQ(GetProfileString(store, "s", "k", "d", buffer.data(), 32, nullptr), 1u);
}

TYPED_TEST(ProfileContract, lineBreakOrNulInAnyPartIsRefusedAndWritesNothing) {
  ASSERT_EQ(this->Put("games", "1", "FRUIT"), 1);
  using namespace std::string_literals;
  // Put into the file as it stands, this value would spread over three lines, and the last two
  // would read as a games section with a key 1 of its own.
  const std::string forged = "X\n[games]\n1=FORGED"s;
  const struct {
    // std::string, together with the s suffix on the literals, keeps the characters after an
    // embedded NUL; a plain C string would end there.
    std::string section, key, value;
  } cases[] = {
      {"games", "1", forged}, {"games", "1", "A\rB"}, {"games", "1", "A\0B"s},    {"games\n[x]", "1", "Y"},
      {"games", "1\n2", "Y"}, {"ga\0mes"s, "1", "Y"}, {"games", "2\r\n3=Z", "Y"},
  };
  for (const auto& c : cases) {
    // Goes to the store itself, since the profile calls take C strings and could not carry a NUL
    // inside a part.
    EXPECT_FALSE(this->store_->Write(kFile, c.section, c.key, c.value)) << c.section << "/" << c.key;
  }
  EXPECT_EQ(this->Put("games", "1", forged.c_str()), 0);
  // The old value stands, and neither the key 2 nor the section x that the refused parts tried to
  // bring in exists.
  EXPECT_EQ(this->Get("games", "1").text, "FRUIT");
  EXPECT_EQ(this->Get("games", "2", "none").text, "none");
  EXPECT_EQ(this->Get("x", "1", "none").text, "none");
}

TYPED_TEST(ProfileContract, namesLoseTheirEdgeBlanksAndKeysTheFileCouldNotReadBackAreRefused) {
  // Blanks and tabs around section and key are dropped on writing as on reading, so all these
  // spellings name one entry. Values are not trimmed this way.
  ASSERT_EQ(this->Put(" FRUIT\t", " 1 ", "APPLE"), 1);
  EXPECT_EQ(this->Get("FRUIT", "1").text, "APPLE");
  EXPECT_EQ(this->Get("  fruit", "1  ").text, "APPLE");
  // In a file, "a=b" would be split at its first equals sign, "[x" would look like a header and
  // the next two like comments; the last is empty once trimmed. A read under such a key gives the
  // default.
  for (const char* key : {"a=b", "[x", ";x", "#x", "  "}) {
    EXPECT_EQ(this->Put("s", key, "v"), 0) << key;
    EXPECT_EQ(this->Get("s", key, "none").text, "none") << key;
  }
  EXPECT_EQ(this->Put(" \t ", "1", "v"), 0);
}

TYPED_TEST(ProfileContract, anyStorableValueReadsBackExactly) {
  // Values that a plain key=value line would lose or change: blanks at the edges, quotes whole or
  // unpaired, further equals signs, and openings that look like comments or headers. Each must
  // come back character for character.
  const char* values[] = {" lead",      "trail ",
                          "  ",         "\t",
                          "\"quoted\"", "\"",
                          "\"\"",       "\" half",
                          "a=b=c",      "; not a comment",
                          "# nor this", "[not a section]",
                          "caf\xC3\xA9"};
  int key = 1;
  for (const char* value : values) {
    // Each value gets a key of its own, so an earlier one stays in the section while later ones
    // are written.
    const std::string k = std::to_string(key++);
    ASSERT_EQ(this->Put("values", k.c_str(), value), 1) << value;
    EXPECT_EQ(this->Get("values", k.c_str()).text, value);
  }
}

TYPED_TEST(ProfileContract, readsInsideABatchSeeItsWritesAndNestedBatchesEndAsOne) {
  {
    Batch outer(*this->store_);
    ASSERT_EQ(this->Put("games", "1", "FRUIT"), 1);
    {
      // The end of the inner batch must not end the outer one: the reads and the write after it
      // still run inside outer, and see what both have written.
      Batch inner(*this->store_);
      ASSERT_EQ(this->Put("games", "2", "ANIMALS"), 1);
    }
    EXPECT_EQ(this->Get("games", "2").text, "ANIMALS");
    ASSERT_EQ(this->Put("games", "1", "VEG"), 1);
    EXPECT_EQ(this->Get("games", "1").text, "VEG");
  }
  EXPECT_EQ(this->Get("games", "1").text, "VEG");
  EXPECT_EQ(this->Get("games", "2").text, "ANIMALS");
}

TYPED_TEST(ProfileContract, readsThatMoveBetweenSectionsFindEachOnesKeys) {
  ASSERT_EQ(this->Put("alpha", "1", "A1"), 1);
  ASSERT_EQ(this->Put("beta", "1", "B1"), 1);
  // Keeps one batch open over all the reads below, so that moving to another section, and back in
  // another case, cannot answer with the keys of the section read before.
  Batch batch(*this->store_);
  EXPECT_EQ(this->Get("alpha", "1").text, "A1");
  EXPECT_EQ(this->Get("BETA", "1").text, "B1");
  EXPECT_EQ(this->Get("Alpha", "1").text, "A1");
  EXPECT_EQ(this->Get("gamma", "1").text, "dflt");
  EXPECT_EQ(this->Get("alpha", "1").text, "A1") << "a missing section leaves the others found";
  // gamma was just looked up and not found; that miss must not hide the section once it is
  // written.
  ASSERT_EQ(this->Put("gamma", "1", "G1"), 1);
  EXPECT_EQ(this->Get("gamma", "1").text, "G1");
  EXPECT_EQ(this->Get("alpha", "1").text, "A1");
}

TYPED_TEST(ProfileContract, readGivesTheValueWholeAndTheCallCutsItToTheRoom) {
  ASSERT_EQ(this->Put("games", "1", " FRUIT "), 1);
  // Read has no room to respect and gives all seven characters with their blanks. Through the
  // call, size 8 just fits them and the NUL, while size 3 leaves " F".
  EXPECT_EQ(this->store_->Read(kFile, "games", "1"), " FRUIT ");
  EXPECT_EQ(this->Get("games", "1", "", 8).text, " FRUIT ");
  EXPECT_EQ(this->Get("games", "1", "", 3).text, " F");
  // Read reports a missing key as nullopt, which keeps it apart from a key with an empty value;
  // the default text belongs to the call, not to the store.
  EXPECT_EQ(this->store_->Read(kFile, "games", "2"), std::nullopt);
  EXPECT_EQ(this->store_->Read("other.ini", "games", "1"), std::nullopt);
}

TYPED_TEST(ProfileContract, aSectionReadWholeGivesItsEntriesInOrderAsReadGivesThem) {
  using Entries = ProfileStore::Entries;
  ProfileStore& store = *this->store_;
  EXPECT_EQ(store.ReadSection(kFile, "FRUIT"), Entries()) << "no file";
  // Key 2 is written before key 1 so that the order expected below is the order of writing, not a
  // sorted one.
  ASSERT_EQ(this->Put("FRUIT", "2", "PEAR"), 1);
  ASSERT_EQ(this->Put("fruit", "1", " APPLE "), 1);
  ASSERT_EQ(this->Put("other", "1", "X"), 1);
  {
    Batch batch(store);
    ASSERT_EQ(this->Put("Fruit", "Directions", "8"), 1);
    EXPECT_EQ(store.ReadSection(kFile, " fruit "), (Entries{{"2", "PEAR"}, {"1", " APPLE "}, {"Directions", "8"}}))
        << "names match as Read matches them; a batch's writes are seen";
  }
  EXPECT_EQ(store.ReadSection(kFile, "FRUIT").size(), 3U);
  EXPECT_EQ(store.ReadSection(kFile, "VEG"), Entries()) << "no section";
  // A name with a line break is no failure here; it gives the same empty result as a section that
  // does not exist.
  EXPECT_EQ(store.ReadSection(kFile, "fru\nit"), Entries()) << "a name no file holds";
  EXPECT_EQ(store.ReadSection("other.ini", "FRUIT"), Entries());
}

TYPED_TEST(ProfileContract, aSectionWriteIsItsWritesInTurnAndStopsAtARefusedOne) {
  using Entries = ProfileStore::Entries;
  using KeyValue = std::pair<std::string_view, std::string_view>;
  ProfileStore& store = *this->store_;
  ASSERT_EQ(this->Put("fruit", "2", "OLD"), 1);
  // Key 1 comes twice, so FIG must replace APPLE and keep its place. The key " 2 " loses its
  // blanks, while the value " 8 " keeps them.
  const KeyValue words[] = {{"1", "APPLE"}, {" 2 ", "PEAR"}, {"Directions", " 8 "}, {"1", "FIG"}};
  // The first pass writes without a batch into a section that already holds 2=OLD, the second
  // inside a batch into a section that does not exist yet.
  for (const bool inBatch : {false, true}) {
    const std::string section = inBatch ? "veg" : "FRUIT";
    {
      // Optional, so that one block serves both passes; an open batch ends at the closing brace,
      // before the section is read back whole.
      std::optional<Batch> batch;
      if (inBatch) batch.emplace(store);
      ASSERT_TRUE(store.WriteSection(kFile, section, words)) << section;
      EXPECT_EQ(this->Get(section.c_str(), "1").text, "FIG") << "a later key's value replaces an earlier one's";
    }
    // In FRUIT, key 2 was there first and keeps its place with the new value; in veg, the keys
    // stand in the order of words.
    const Entries expected = inBatch ? Entries{{"1", "FIG"}, {"2", "PEAR"}, {"Directions", " 8 "}}
                                     : Entries{{"2", "PEAR"}, {"1", "FIG"}, {"Directions", " 8 "}};
    EXPECT_EQ(store.ReadSection(kFile, section), expected) << section;
  }
  EXPECT_TRUE(store.WriteSection(kFile, "fruit", {})) << "no entries: nothing to refuse";
  // The first key cannot be stored, so the write stops there and 3=PLUM is not reached. The
  // section keeps the three keys it had.
  const KeyValue refused[] = {{"a=b", "X"}, {"3", "PLUM"}};
  EXPECT_FALSE(store.WriteSection(kFile, "fruit", refused));
  EXPECT_FALSE(store.WriteSection(kFile, "fr\nuit", words));
  EXPECT_EQ(this->Get("fruit", "3").text, "dflt") << "nothing after the refused entry";
  EXPECT_EQ(store.ReadSection(kFile, "fruit").size(), 3U);
}

TYPED_TEST(ProfileContract, manySectionsAndKeysReadBackInAnyCaseAndRewriteInPlace) {
  {
    // All 602 writes below go into one batch, so the file backend need not write its file anew for
    // each of them.
    Batch oneWrite(*this->store_);
    for (int k = 1; k <= 300; ++k) {
      const std::string key = "Key" + std::to_string(k);
      ASSERT_EQ(this->Put("Games", key.c_str(), ("G" + std::to_string(k)).c_str()), 1);
      ASSERT_EQ(this->Put(("Game" + std::to_string(k)).c_str(), "1", key.c_str()), 1);
    }
    // Both rewrites use another case than the first write and must find the entry among hundreds
    // instead of adding one.
    ASSERT_EQ(this->Put("GAMES", "KEY150", "CHANGED"), 1);
    ASSERT_EQ(this->Put("game300", "1", "LAST"), 1);
  }
  // Stops at 299 because game300 holds "LAST" by now and is checked by itself after the loop.
  for (int k = 1; k <= 299; ++k) {
    const std::string key = "kEY" + std::to_string(k);
    ASSERT_EQ(this->Get("games", key.c_str()).text, k == 150 ? "CHANGED" : "G" + std::to_string(k));
    ASSERT_EQ(this->Get(("GAME" + std::to_string(k)).c_str(), "1").text, "Key" + std::to_string(k));
  }
  EXPECT_EQ(this->Get("Game300", "1").text, "LAST");
  EXPECT_EQ(this->Get("games", "key301", "none").text, "none");
  EXPECT_EQ(this->Get("game301", "1", "none").text, "none");
}

// The calls keep nothing between them: each reads and writes the file it
// names as it is then, whoever wrote it last.
TEST(ProfileCalls, eachCallWorksOnTheNamedFileAsItIsNow) {
  const testing::TempFolder folder;
  const std::string file = folder / "wsearch.ini";
  std::array<char, 32> buffer{};
  EXPECT_EQ(GetPrivateProfileStringA("games", "1", "none", buffer.data(), 32, file.c_str()), 4u);
  ASSERT_EQ(WritePrivateProfileStringA("games", "1", "FRUIT", file.c_str()), 1);
  // Compares the whole text, which fixes the layout: header, then key=value without blanks, each
  // line ended by a single line feed.
  EXPECT_EQ(testing::ReadWholeFile(file), "[games]\n1=FRUIT\n");
  // Replaces the file behind the calls' back. The next read must give the 6 characters of EDITED,
  // not the FRUIT that the last call wrote.
  testing::WriteWholeFile(file, "[GAMES]\n1=EDITED\n");
  EXPECT_EQ(GetPrivateProfileStringA("games", "1", "none", buffer.data(), 32, file.c_str()), 6u);
  EXPECT_STREQ(buffer.data(), "EDITED");
  ASSERT_EQ(WritePrivateProfileStringA("games", "2", "VEG", file.c_str()), 1);
  // The key joins the section that is there, whose header keeps its upper-case spelling, and the
  // line written from outside stays as it was.
  EXPECT_EQ(testing::ReadWholeFile(file), "[GAMES]\n1=EDITED\n2=VEG\n");
  // A call without a file name, or with a line break in the section name, is refused here just as
  // it is on a store.
  EXPECT_EQ(WritePrivateProfileStringA("games", "1", "X", nullptr), 0);
  EXPECT_EQ(WritePrivateProfileStringA("games\n[x]", "1", "X", file.c_str()), 0);
}

}  // namespace
}  // namespace glyphmaze::storage
