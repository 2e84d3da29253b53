// Files written by hand or by other programs: how they read, and what a write
// leaves of them.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "storage/file_profile_store.h"
#include "storage/ini_document.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::storage {
namespace {

IniDocument Parsed(std::string_view text) { return IniDocument::Parse(files::Bytes(text)); }
// Copies the text, so the result stays valid when the document is changed or gone.
std::string TextOf(const IniDocument& document) { return std::string(std::string_view(document.Text())); }

// expected tells a missing key, which is nullopt, from a key that is there with an empty value,
// which is an empty string.
struct ReadCase {
  const char* name;
  std::string text;
  std::string section, key;
  std::optional<std::string> expected;
};

// gtest finds this function through the namespace of its argument, so it has to stand beside the
// type. A failure then shows the name of the case.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class HandWrittenFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(HandWrittenFile, readsAsItsAuthorMeantIt) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(Parsed(c.text).Get(c.section, c.key), c.expected);
}

using std::nullopt;
// A lone carriage return is a blank in a file with line feeds but ends the line in a file without
// them. Of equal names the first counts, for sections as for keys, so a key that stands only under
// a second [games] is not found. A header runs to its last bracket and a key to its first equals
// sign: [odd]name] names odd]name, and k=a=b holds a=b.
const ReadCase kReadCases[] = {
    {"LineFeeds", "[games]\n1=FRUIT\n", "games", "1", "FRUIT"},
    {"CarriageReturnLineFeeds", "[games]\r\n1=FRUIT\r\n2=VEG\r\n", "games", "1", "FRUIT"},
    {"NoFinalLineBreak", "[games]\n1=FRUIT", "games", "1", "FRUIT"},
    {"ByteOrderMarkBeforeFirstHeader", "\xEF\xBB\xBF[games]\n1=FRUIT\n", "games", "1", "FRUIT"},
    {"BlanksAroundEverything", "  [ games ]  \n\t 1 \t=  FRUIT  \n", "games", "1", "FRUIT"},
    {"BlanksInsideAValueStay", "[games]\n1= TWO  WORDS \n", "games", "1", "TWO  WORDS"},
    {"QuotedValueLosesOnePairOfQuotes", "[s]\nk=\" x \"\n", "s", "k", " x "},
    {"LoneQuoteStays", "[s]\nk=\"x\n", "s", "k", "\"x"},
    {"EmptyValue", "[games]\n4=\n", "games", "4", ""},
    {"BlankValue", "[games]\n4 =   \n", "games", "4", ""},
    {"SemicolonCommentIsNoKey", "[games]\n;1=FRUIT\n", "games", "1", nullopt},
    {"HashCommentIsNoKey", "[games]\n  # 1=FRUIT\n", "games", "1", nullopt},
    {"StrayLinesAndBlankLinesAreSkipped", "[games]\n\ngarbage here\n\n1=FRUIT\n", "games", "1", "FRUIT"},
    {"KeyBeforeAnyHeaderBelongsToNoSection", "1=FRUIT\n[games]\n", "games", "1", nullopt},
    {"FirstOfDuplicateKeysWins", "[games]\n1=FIRST\n1=SECOND\n", "games", "1", "FIRST"},
    {"FirstOfDuplicateSectionsWins", "[games]\n1=FIRST\n[GAMES]\n1=SECOND\n2=ONLY\n", "games", "1", "FIRST"},
    {"KeysOfALaterDuplicateSectionAreNotReached", "[games]\n1=A\n[games]\n2=B\n", "games", "2", nullopt},
    {"SectionNameHoldingBracket", "[odd]name]\n1=X\n", "odd]name", "1", "X"},
    {"ValueHoldingEquals", "[s]\nk=a=b\n", "s", "k", "a=b"},
    {"HeaderWithoutClosingBracketIsAStrayLine", "[games]\n[broken\n1=FRUIT\n", "games", "1", "FRUIT"},
    {"UpperCaseHeaderAndLowerCaseKey", "[SETTINGS]\npractice = 1\n", "settings", "Practice", "1"},
    {"EmptyHeaderEndsTheSectionAbove", "[games]\n[]\n1=FRUIT\n", "games", "1", nullopt},
    {"LoneCarriageReturnsAreBlanks", "[games]\r\r\n1=FRUIT\r\r\n", "games", "1", "FRUIT"},
    {"BlanksBetweenByteOrderMarkAndHeader", "\xEF\xBB\xBF \t[games]\n1=FRUIT\n", "games", "1", "FRUIT"},
    {"ByteOrderMarkOnlyBeforeTheFirstLine", "[a]\n\xEF\xBB\xBF[games]\n1=FRUIT\n", "games", "1", nullopt},
    {"BracketAfterOtherTextIsNoHeader", "[games]\nx [b]\n1=FRUIT\n", "games", "1", "FRUIT"},
    {"BracketedValueIsNoHeader", "[games]\n1=[b]\n2=VEG\n", "games", "2", "VEG"},
    {"LastHeaderWithoutLineBreak", "[a]\nk=v\n[games]", "games", "1", nullopt},
    {"CarriageReturnsOnly", "[Settings]\rVisible=0\r[games]\r1=FRUIT\r2=VEG\r", "games", "2", "VEG"},
    {"CarriageReturnsOnlyWithoutFinalBreak", "[games]\r1=FRUIT", "games", "1", "FRUIT"},
};

// The case name becomes part of the test name, so gtest wants it unique within the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, HandWrittenFile, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EditCase {
  const char* name;
  std::string before;
  std::string section, key, value;
  std::string after;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditOfHandWrittenFile : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditOfHandWrittenFile, changesOnlyTheLineItTouches) {
  const EditCase& c = GetParam();
  IniDocument document = Parsed(c.before);
  document.Set(c.section, c.key, c.value);
  // The whole text is compared, so an edit that tidied blanks, comments or line ends anywhere else
  // would fail.
  EXPECT_EQ(TextOf(document), c.after);
}

// Puts a byte order mark, comments, blanks around a value, a repeated key, a stray line and a
// repeated section into one file. A hex escape takes in every hex digit after it, so text that
// follows \xBF directly must not begin with 0 to 9 or A to F.
const std::string kMessy =
    "\xEF\xBB\xBF; library\r\n"
    "[Settings]\r\n"
    "  Visible = 1   \r\n"
    "Practice=0\r\n"
    "\r\n"
    "# games follow\r\n"
    "[games]\r\n"
    "1=FRUIT\r\n"
    "1=SHADOWED\r\n"
    "stray line\r\n"
    "\r\n"
    "[GAMES]\r\n"
    "2=LATER\r\n";

// A new key goes after the last entry of the first section of its name: in kMessy after 1=SHADOWED
// and before the stray line. Without entries it goes right under the header. New lines take the
// line ending of the file, and a last line without a break gets one first. A replaced value keeps
// the blanks around it, and a value with blanks at its edges is put in quotes. kMessy has to be
// defined above this table, since constants of one file are initialised in the order they stand.
const EditCase kEditCases[] = {
    {"ReplaceKeepsBlanksAroundTheValue", kMessy, "settings", "visible", "0",
     "\xEF\xBB\xBF; library\r\n[Settings]\r\n  Visible = 0   \r\nPractice=0\r\n\r\n# games follow\r\n[games]\r\n"
     "1=FRUIT\r\n1=SHADOWED\r\nstray line\r\n\r\n[GAMES]\r\n2=LATER\r\n"},
    {"ReplaceOfDuplicateKeyChangesTheFirst", kMessy, "games", "1", "VEG",
     "\xEF\xBB\xBF; library\r\n[Settings]\r\n  Visible = 1   \r\nPractice=0\r\n\r\n# games follow\r\n[games]\r\n"
     "1=VEG\r\n1=SHADOWED\r\nstray line\r\n\r\n[GAMES]\r\n2=LATER\r\n"},
    {"NewKeyGoesAfterTheLastEntryOfTheFirstSection", kMessy, "games", "2", "VEG",
     "\xEF\xBB\xBF; library\r\n[Settings]\r\n  Visible = 1   \r\nPractice=0\r\n\r\n# games follow\r\n[games]\r\n"
     "1=FRUIT\r\n1=SHADOWED\r\n2=VEG\r\nstray line\r\n\r\n[GAMES]\r\n2=LATER\r\n"},
    {"NewSectionGoesAtTheEndInTheFilesLineEnding", kMessy, "Fruit", "1", "APPLE", kMessy + "[Fruit]\r\n1=APPLE\r\n"},
    {"NewSectionAfterALastLineWithoutBreak", "[a]\nk=v", "b", "1", "X", "[a]\nk=v\n[b]\n1=X\n"},
    {"NewKeyAfterALastLineWithoutBreak", "[a]\nk=v", "a", "j", "w", "[a]\nk=v\nj=w\n"},
    {"NewKeyInSectionWithoutEntries", "[a]\n; note\n[b]\n", "a", "k", "v", "[a]\nk=v\n; note\n[b]\n"},
    {"EmptyFileGetsHeaderAndKey", "", "Settings", "Visible", "1", "[Settings]\nVisible=1\n"},
    {"ValueWithEdgeBlanksIsQuoted", "[a]\nk=v\n", "a", "k", " v ", "[a]\nk=\" v \"\n"},
    {"QuotedValueIsReplacedWholeKeepingTheBlanksAroundIt", "[a]\nk = \"old\"  \n", "a", "k", "new", "[a]\nk = new  \n"},
    {"TextAfterAValueIsPartOfIt", "[a]\nk=old ; note\n", "a", "k", "new", "[a]\nk=new\n"},
    {"NamesAreStoredWithoutEdgeBlanks", "", " odd]name ", " k ", "v", "[odd]name]\nk=v\n"},
    {"NewKeyUnderALastHeaderWithoutBreak", "[a]\nk=v\n[b]", "b", "k", "w", "[a]\nk=v\n[b]\nk=w\n"},
    {"NewKeyGoesToTheFirstOfDuplicateSections", "[a]\n1=X\n[b]\n[A]\n2=Y\n", "a", "2", "Z",
     "[a]\n1=X\n2=Z\n[b]\n[A]\n2=Y\n"},
    {"CarriageReturnsOnlyKeepTheirLineEnds", "[games]\r1=FRUIT\r[FRUIT]\r1=APPLE\r", "games", "2", "VEG",
     "[games]\r1=FRUIT\r2=VEG\r[FRUIT]\r1=APPLE\r"},
    {"EmptyValueOnALastLineWithoutBreak", "[a]\n[s]\nk=", "s", "k", "v", "[a]\n[s]\nk=v"},
    {"EmptyValueInACarriageReturnFile", "[s]\rk=\rnext\r", "s", "k", "v", "[s]\rk=v\rnext\r"},
    {"NewSectionInACarriageReturnFile", "[games]\r1=FRUIT", "VEG", "1", "LEEK", "[games]\r1=FRUIT\r[VEG]\r1=LEEK\r"},
};

// A single case can be run by its full name, such as
// Forms/EditOfHandWrittenFile.changesOnlyTheLineItTouches/EmptyFileGetsHeaderAndKey.
INSTANTIATE_TEST_SUITE_P(Forms, EditOfHandWrittenFile, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniDocument, namesMatchWithoutRegardToLetterCaseOnly) {
  for (const auto& [a, b] : {std::pair{"games", "GAMES"}, {"Key7", "kEY7"}, {"a]z", "A]Z"}})
    EXPECT_TRUE(SameName(a, b));
  // Pairs one bit apart, like letters of two cases, that are not letters.
  for (const auto& [a, b] : {std::pair{"@", "`"}, {"[", "{"}, {"]", "}"}, {"^", "~"}, {"1", "\x11"}, {"ab", "a"}}) {
    // @ is 0x40 and ` is 0x60, the same distance as A and a, so a comparison that merely ignored
    // the bit 0x20 would take them for equal. The last pair checks that a name does not match its
    // own beginning.
    EXPECT_FALSE(SameName(a, b)) << a;
    IniDocument document;
    document.Set(a, "1", "first");
    // Asks the document as well, since its lookup has to agree with SameName.
    EXPECT_EQ(document.Get(b, "1"), nullopt) << a;
  }
}

TEST(IniDocument, namesThatCouldNotBeReadBackAreNotStorable) {
  // Written as a line, these would read back as something else: a=b would end at its equals sign,
  // and a leading bracket, semicolon or hash makes the line no entry. The blank before ;x does not
  // help, since names lose their edge blanks.
  for (const char* key : {"", "  ", "a=b", "[x", ";x", "#x", " ;x"})
    EXPECT_FALSE(IniDocument::IsStorableKey(key)) << key;
  for (const char* key : {"1", "Visible", "a b", "x;", "x]"}) EXPECT_TRUE(IniDocument::IsStorableKey(key)) << key;
  for (const char* section : {"", " \t "}) EXPECT_FALSE(IniDocument::IsStorableSection(section));
  // Between the brackets of a header these characters have no special meaning, so a section may
  // have names that a key may not.
  for (const char* section : {"a]b", "[x]", ";x", "a=b"}) EXPECT_TRUE(IniDocument::IsStorableSection(section));
}

TEST(IniDocument, everyStorableSectionNameRoundTripsThroughTheText) {
  for (const char* section : {"a]b", "[x]", "]", "[", ";x", "#x", "a=b", "x]]"}) {
    IniDocument document;
    document.Set(section, "1", "V");
    // Goes through the text, because the document that took the name could find it without ever
    // parsing the header. The name x]] is written as [x]]] and must lose just the last bracket.
    EXPECT_EQ(Parsed(document.Text()).Get(section, "1"), "V") << section;
  }
}

// Random bytes, with the characters the parser cares about made common.
std::string RandomText(std::mt19937& random, std::size_t size) {
  // sizeof counts the closing NUL too, so the table has 20 entries. pick gives 0 to 40, and
  // numbers below 20 choose from the table, so about half the characters come from it and the rest
  // are arbitrary bytes.
  static constexpr char kAlphabet[] = "[]=;# \t\r\n\"aAzZ09\xEF\xBB\xBF";
  std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(sizeof kAlphabet));
  std::string text(size, '\0');
  for (char& c : text) {
    const int n = pick(random);
    c = n < static_cast<int>(sizeof kAlphabet) ? kAlphabet[n] : static_cast<char>(random());
  }
  return text;
}

TEST(IniDocument, anyBytesParseAndAnEditKeepsEveryOtherValue) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(20240601);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = RandomText(random, random() % 200);
    IniDocument document = Parsed(text);
    ASSERT_EQ(TextOf(document), text);
    // Parsed on its own, because the edit below changes document and the old values are still
    // needed for the comparison.
    const IniDocument before = Parsed(text);
    document.Set("s", "k", "v");
    // Parses the edited text afresh, so the checks are on what a later reader of the file would
    // find, not on what the document remembers.
    const IniDocument after = Parsed(document.Text());
    EXPECT_EQ(after.Get("s", "k"), "v") << text;
    // None of these names is s or k in either case, so the edit must not change what any of them
    // gives, found or not. The empty section name is asked for as well.
    for (const char* key : {"a", "z", "0", "9", "A"}) {
      for (const char* section : {"a", "z", "", "A", "9"}) {
        EXPECT_EQ(after.Get(section, key), before.Get(section, key)) << text;
      }
    }
  }
}

// Lookups change nothing: a document read in one order must end up as one
// read in another.
TEST(IniDocument, lookupsInAnyOrderLeaveTheSameDocument) {
  std::mt19937 random(20250301);
  const char* names[] = {"a", "A", "z", "0", "9"};
  for (int round = 0; round < 2000; ++round) {
    const std::string text = RandomText(random, random() % 200);
    IniDocument untouched = Parsed(text);
    IniDocument looked = Parsed(text);
    for (const char* section : names) {
      // looked goes through all the lookups, while the expected answer comes from a new document
      // that has had none before. a and A are both in the list, so the same name is asked for in
      // two spellings.
      for (const char* key : names) ASSERT_EQ(looked.Get(section, key), Parsed(text).Get(section, key));
    }
    const char* section = names[random() % 5];
    const char* key = names[random() % 5];
    // Both documents get the same edit. If the lookups had left a wrong position behind in looked,
    // the line would go to another place and the texts would differ.
    EXPECT_EQ(untouched.Set(section, key, "v"), looked.Set(section, key, "v")) << text;
    ASSERT_EQ(untouched.Text(), looked.Text()) << text;
    for (const char* s : names) {
      for (const char* k : names) EXPECT_EQ(untouched.Get(s, k), looked.Get(s, k)) << text;
    }
  }
}

TEST(IniDocument, setTellsWhetherTheTextChanged) {
  // changed is about the text, not the value. A line k = v already holds v, and the quotes around
  // a value with edge blanks are needed, so both stay. The quotes in k="v" are not needed, so
  // writing v changes the line though the value is the same.
  const struct {
    const char* before;
    const char* value;
    bool changed;
  } cases[] = {
      {"[s]\nk=v\n", "v", false},         {"[s]\n k = v \n", "v", false},
      {"[s]\nk=\" v \"\n", " v ", false}, {"[s]\nk=\"v\"\n", "v", true},
      {"[s]\nk=v\n", "w", true},          {"[s]\nk=\n", "", false},
      {"[s]\nj=v\n", "v", true},          {"", "v", true},
  };
  for (const auto& c : cases) {
    IniDocument document = Parsed(c.before);
    EXPECT_EQ(document.Set("S", "K", c.value), c.changed) << c.before;
    if (!c.changed) {
      EXPECT_EQ(TextOf(document), c.before);
    }
    EXPECT_EQ(document.Get("s", "k"), c.value) << c.before;
  }
}

TEST(IniDocument, largeSectionFindsTheFirstOfEveryKeyInAnyCase) {
  std::string text = "[Games]\n";
  for (int k = 1; k <= 100; ++k) text += "Key" + std::to_string(k) + "=V" + std::to_string(k) + "\n";
  // A second Key7 in another spelling, followed by a comment, so that the end of the section is
  // not its last entry.
  text += "KEY7=SHADOWED\n; end\n";
  IniDocument document = Parsed(text);
  for (int k = 1; k <= 100; ++k) ASSERT_EQ(document.Get("games", "kEy" + std::to_string(k)), "V" + std::to_string(k));
  EXPECT_EQ(document.Get("games", "key101"), std::nullopt);
  document.Set("GAMES", "key101", "NEW");
  document.Set("games", "KEY7", "SEVEN");
  EXPECT_EQ(document.Get("games", "Key101"), "NEW");
  EXPECT_EQ(document.Get("games", "key7"), "SEVEN");
  // KEY7=SHADOWED is still there, so SEVEN went to the first Key7. The new key stands after the
  // last entry and before the comment.
  EXPECT_TRUE(document.Text().ends_with("Key100=V100\nKEY7=SHADOWED\nkey101=NEW\n; end\n"));
}

TEST(IniDocument, aKeyReadAfterTheOneBeforeItIsTheFirstOfItsName) {
  IniDocument document = Parsed("[s]\nb=FIRST\na=A\nB=SECOND\nc=C\n");
  EXPECT_EQ(document.Get("s", "a"), "A");
  // After a, the next line is B=SECOND. A lookup that tried the line after its last hit would find
  // a matching name there, but the first b of the section has to win.
  EXPECT_EQ(document.Get("s", "b"), "FIRST");
  EXPECT_EQ(document.Get("s", "c"), "C");
  // Brings the last hit back to a, so that the write to b meets the same trap as the read did.
  document.Set("s", "a", "A2");
  EXPECT_TRUE(document.Set("s", "b", "NEW"));
  EXPECT_EQ(document.Text(), "[s]\nb=NEW\na=A2\nB=SECOND\nc=C\n");
}

TEST(IniDocument, aSectionReadAfterTheOneBeforeItIsTheFirstOfItsName) {
  std::string text;
  for (int s = 1; s <= 12; ++s) text += "[s" + std::to_string(s) + "]\n1=V" + std::to_string(s) + "\n";
  text += "[S1]\n1=LATER\n";
  IniDocument document = Parsed(text);
  for (int s = 1; s <= 12; ++s) ASSERT_EQ(document.Get("s" + std::to_string(s), "1"), "V" + std::to_string(s));
  // The section after s12 is [S1], which matches s1. Reading on from the last hit would give LATER
  // instead of V1.
  EXPECT_EQ(document.Get("s1", "1"), "V1");
  // Touches s12 again, so that the write to s1 also starts right before the repeated section.
  document.Set("s12", "2", "X");
  EXPECT_TRUE(document.Set("s1", "1", "NEW"));
  EXPECT_TRUE(document.Text().ends_with("[s12]\n1=V12\n2=X\n[S1]\n1=LATER\n"));
  EXPECT_EQ(document.Get("s1", "1"), "NEW");
}

TEST(IniDocument, veryLongLinesAndManyLinesParse) {
  const std::string longLine = "[s]\nk=" + std::string(8 << 20, 'x') + "\n";
  // 8 << 20 is 8388608 characters in one value, all of which must come back.
  EXPECT_EQ(Parsed(longLine).Get("s", "k")->size(), std::size_t{8} << 20);
  std::string manyLines = "[s]\n";
  for (int i = 0; i < 500000; ++i) manyLines += "\n";
  // The key is on the last line, without a line break, behind half a million empty lines that
  // still belong to [s].
  manyLines += "k=v";
  EXPECT_EQ(Parsed(manyLines).Get("s", "k"), "v");
  // A line of 1048576 opening brackets and no closing one is no header, so there is no section to
  // find. A parser that scanned the rest of the line again from each bracket would take far too
  // long here.
  EXPECT_EQ(Parsed(std::string(1 << 20, '[')).Get("[", "k"), nullopt);
}

}  // namespace
}  // namespace glyphmaze::storage
