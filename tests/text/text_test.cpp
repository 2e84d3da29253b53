// Characters of UTF-8 text, capitals and the fold of Latin letters.
#include <gtest/gtest.h>

#include <string>

#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::text {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string characters;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its name instead of a dump of its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

// Besides the expected characters, this holds the functions to each other: counting agrees with
// decoding, and text repaired by WellFormed decodes to the same characters as the raw bytes did.
TEST_P(Decoding, givesOneCharacterForEachWellFormedSequenceOrStrayByte) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Characters(c.bytes), c.characters);
  EXPECT_EQ(CharacterCount(c.bytes), c.characters.size());
  EXPECT_EQ(Characters(WellFormed(c.bytes)), c.characters);
  EXPECT_TRUE(IsWellFormed(WellFormed(c.bytes)));
}

// A sequence that fails is not dropped as a whole: its first byte alone becomes a character and
// decoding resumes at the next byte. So ED A0 80 gives three characters, U+00ED, U+00A0 and, as
// 0x80 is the euro sign in Windows-1252, U+20AC.
INSTANTIATE_TEST_SUITE_P(
    Text, Decoding,
    ::testing::Values(DecodeCase{"ascii", "CAT", U"CAT"}, DecodeCase{"twoThreeAndFourBytes", "é€😀", U"é€😀"},
                      DecodeCase{"latin1ByteAlone", "caf\xE9", U"café"},
                      DecodeCase{"windows1252Quote", "\x93hi\x94", U"\u201Chi\u201D"},
                      DecodeCase{"truncatedSequence", "\xC3", U"\u00C3"},
                      DecodeCase{"overlongSlash", "\xC0\xAF", U"\u00C0\u00AF"},
                      DecodeCase{"surrogateHalf", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
                      DecodeCase{"pastTheLastCodePoint", "\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, firstCharactersCutsBetweenCharactersNeverInsideOne) {
  EXPECT_EQ(FirstCharacters("ééé", 2), "éé");
  EXPECT_EQ(FirstCharacters("ab", 5), "ab");
  // A stray byte counts as one character and is kept as the raw byte, not converted to UTF-8.
  EXPECT_EQ(FirstCharacters("a\xE9z", 2), "a\xE9");
  // Each "É" takes two bytes, so the cut must fall at byte 62 and not at byte 31.
  std::string long31;
  for (int i = 0; i < 31; ++i) long31 += "É";
  EXPECT_EQ(FirstCharacters(long31 + "X", 31), long31);
}

TEST(Text, capitalsForEveryLetterThatHasOne) {
  EXPECT_EQ(Capitals("Café Ölçü"), "CAFÉ ÖLÇÜ");
  EXPECT_EQ(Capitals("ÿ āă ǆ ω мир ß 3-x"), "Ÿ ĀĂ Ǆ Ω МИР ß 3-X");
  // The stray byte E9 is read as "é" first, so the result is well-formed UTF-8 even though the
  // input is not.
  EXPECT_EQ(Capitals("caf\xE9"), "CAFÉ");
}

TEST(Text, foldKeepsCaseAndNamesLettersOfOtherAlphabets) {
  struct Case {
    std::string word, letters;
    std::u32string foreign;
  };
  // One character may fold to several letters ("Æ", "ß", the "ﬁ" ligature), and a separate accent
  // mark goes into neither result. Digits, blanks, punctuation and emoji vanish too; only letters
  // of other alphabets are reported in foreign.
  for (const Case& c : {Case{"Café", "Cafe", U""}, Case{"naïve", "naive", U""}, Case{"Straße", "Strasse", U""},
                        Case{"ÆØŒÅ", "AEOOEA", U""}, Case{"ﬁsh", "fish", U""}, Case{"e\u0301", "e", U""},
                        Case{"ice-cream 2", "icecream", U""}, Case{"αβc", "c", U"αβ"}, Case{"日本", "", U"日本"},
                        Case{"😀!", "", U""}}) {
    const FoldedWord folded = FoldWord(c.word);
    EXPECT_EQ(folded.letters, c.letters) << c.word;
    EXPECT_EQ(folded.foreign, c.foreign) << c.word;
  }
}

TEST(Text, printableEscapesControlCharactersAndBackslashes) {
  EXPECT_EQ(Printable("a\tb\nc\rd\x01\x7F\\é"), "a\\tb\\nc\\rd\\x01\\x7F\\\\é");
  // C2 85 is a well-formed character, the control U+0085, so it gives one escape with its code
  // point and not two with its bytes.
  EXPECT_EQ(Printable("\xC2\x85"), "\\x85");
  // A byte of no well-formed character shows as its value, not as a character.
  EXPECT_EQ(Printable("caf\xE9 \xC0\xAF \xED\xA0\x80"), "caf\\xE9 \\xC0\\xAF \\xED\\xA0\\x80");
}

TEST(Text, echoedIsPrintableAndCutBetweenCharacters) {
  EXPECT_EQ(Echoed("FRUIT"), "FRUIT");
  EXPECT_EQ(Echoed("\x1b[2Jcode"), "\\x1B[2Jcode");
  // The limit counts characters of the input, and the "…" comes on top of it.
  EXPECT_EQ(Echoed(std::string(130000, 'K')), std::string(40, 'K') + "…");
  EXPECT_EQ(Echoed("ééé", 2), "éé…");
}

TEST(Text, sameLettersIgnoresLetterCaseAndAccentsOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Blanks and digits count here, unlike in FoldWord: a trailing blank makes two names differ.
  for (const Case& c : {Case{"fête française", "FÊTE FRANÇAISE", true}, Case{"CAFE", "CAFÉ", true},
                        Case{"straße", "STRASSE", true}, Case{"птицы", "ПТИЦЫ", true}, Case{"FRUIT", "FRUITS", false},
                        Case{"FRUIT 1", "FRUIT 2", false}, Case{"BIRDS", "BIRDS ", false}}) {
    EXPECT_EQ(SameLetters(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace glyphmaze::text
