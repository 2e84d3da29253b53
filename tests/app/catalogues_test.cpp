// The shipped catalogues: each translates every message with the same
// numbered arguments and nothing stale, the menu entry and the metainfo carry
// each language, and the program follows the desktop's language.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/language.h"
#include "storage/file_profile_store.h"
#include "tests/support/languages.h"
#include "tests/support/temp_folder.h"
#include "text/catalogue.h"

namespace glyphmaze::app {
namespace {

// Reads the compiled catalogue from the build tree, so the tests need no installed program. The
// language is the folder's name: "fr" gives fr/LC_MESSAGES/glyphmaze.mo.
std::optional<text::MoCatalogue> Shipped(const std::string& language) {
  return text::MoCatalogue::Read(
      testing::ReadWholeFile(std::string(GLYPHMAZE_BUILD_LOCALE_DIR) + "/" + language + "/LC_MESSAGES/glyphmaze.mo"));
}

// The parameter is a language as testing::ShippedLanguages() names it; the tests of this suite run
// once for each.
class Catalogue : public ::testing::TestWithParam<std::string> {};

TEST_P(Catalogue, translatesEveryMessageWithItsNumberedArguments) {
  const auto catalogue = Shipped(GetParam());
  ASSERT_TRUE(catalogue) << "no catalogue built for " << GetParam();
  for (int i = 0; i < text::MessageCount(); ++i) {
    const auto message = static_cast<text::Msg>(i);
    const std::string_view english = text::EnglishText(message);
    // The lookup takes the English as well as the name, so a translation of an earlier wording
    // does not count as one of this message.
    const std::optional<std::string> translated = catalogue->Find(text::MessageName(message), english);
    if (!translated) {
      // Goes on to the next message, as there is no text to compare, so one run reports all the
      // gaps of a language.
      ADD_FAILURE() << GetParam() << " has no translation of " << text::MessageName(message) << " (or of its English)";
      continue;
    }
    // Each argument at least once where the English has it, none it has not.
    const auto want = text::ArgumentsUsed(english);
    const auto got = text::ArgumentsUsed(*translated);
    // Arguments are numbered from %1, so slot 0 is passed over. The check runs both ways: a
    // translation that drops %2 fails, and so does one that adds it.
    for (std::size_t n = 1; n < want.size(); ++n) {
      EXPECT_EQ(want.at(n), got.at(n)) << GetParam() << " " << text::MessageName(message) << ": %" << n;
    }
  }
}

// A translation kept for a message renamed or reworded is never shown: the
// catalogue's own list of names, less the program's, is empty.
TEST_P(Catalogue, holdsNoMessageTheProgramNoLongerHas) {
  const auto catalogue = Shipped(GetParam());
  ASSERT_TRUE(catalogue);
  // Counts the messages of the program that the catalogue answers. With 100 of them found and 101
  // names in the catalogue, one entry is stale. A message without translation is missing from both
  // numbers, so it is left to the test above.
  std::size_t ofMessages = 0;
  for (int i = 0; i < text::MessageCount(); ++i) {
    const auto message = static_cast<text::Msg>(i);
    if (catalogue->Find(text::MessageName(message), text::EnglishText(message))) ++ofMessages;
  }
  EXPECT_EQ(catalogue->ContextCount(), ofMessages) << GetParam() << " holds translations of messages gone or changed";
}

TEST_P(Catalogue, translatesTheMenuEntryAndTheMetainfo) {
  const std::string language = GetParam();
  const std::string entry = testing::ReadWholeFile(GLYPHMAZE_DATA_OUT "/org.glyphmaze.Glyphmaze.desktop");
  for (const char* key : {"GenericName", "Comment", "Keywords"}) {
    // The line break before the key and the "]=" after the language pin a whole key at the start
    // of a line: "[fr]=" is not met by "[fr_CA]=".
    EXPECT_NE(entry.find(std::string("\n") + key + "[" + language + "]="), std::string::npos) << key;
  }
  // Every translatable element of AppStream's English has its twin (the
  // releases, made from the changelog, stay English).
  const std::string english = testing::ReadWholeFile(GLYPHMAZE_METAINFO_TEMPLATE);
  const std::string metainfo = testing::ReadWholeFile(GLYPHMAZE_DATA_OUT "/org.glyphmaze.Glyphmaze.metainfo.xml");
  for (const char* element : {"<summary>", "<p>", "<li>", "<caption>", "<keyword>"}) {
    std::size_t englishCount = 0;
    for (std::size_t at = english.find(element); at != std::string::npos; at = english.find(element, at + 1)) {
      ++englishCount;
    }
    std::size_t translated = 0;
    // Leaves off the '>' to put the attribute in: for French "<p>" becomes <p xml:lang="fr", which
    // also matches when more attributes follow.
    const std::string twin =
        std::string(element).substr(0, std::string(element).find('>')) + " xml:lang=\"" + language + "\"";
    for (std::size_t at = metainfo.find(twin); at != std::string::npos; at = metainfo.find(twin, at + 1)) {
      ++translated;
    }
    // Equality catches a surplus twin as well as a missing one, such as a paragraph dropped from
    // the English but still translated.
    EXPECT_EQ(translated, englishCount) << element;
  }
}

// GoogleTest takes letters, digits and underscores in these names, so a language with another
// character, such as '@', would need its name changed here.
INSTANTIATE_TEST_SUITE_P(Shipped, Catalogue, ::testing::ValuesIn(testing::ShippedLanguages()),
                         [](const auto& info) { return info.param; });

// The suite above follows whatever list it is given, so a language lost from that list would lose
// its tests in silence. These three are therefore named outright.
TEST(Catalogues, shipTheLanguagesOfTheDesktopsWeWriteFor) {
  for (const char* language : {"fr", "de", "es"}) {
    const std::vector<std::string> shipped = testing::ShippedLanguages();
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), language), shipped.end()) << language;
  }
}

class DesktopLanguage : public ::testing::Test {
 protected:
  // The catalogue in use belongs to the whole program, not to the fixture; left in place, it would
  // give the next test this one's language.
  void TearDown() override { text::UseCatalogue({}); }

  // The environment is passed in as a map, so the language settings of the machine running the
  // tests play no part.
  static std::string Use(std::map<std::string, std::string> environment) {
    return UseDesktopLanguage(testing::EnvironmentOf(std::move(environment)), CatalogueFolders());
  }
};

TEST_F(DesktopLanguage, isTheFirstAskedForThatIsShippedElseEnglish) {
  EXPECT_EQ(Use({{"LANG", "fr_CA.UTF-8"}}), "fr");
  EXPECT_NE(text::Message(text::Msg::NewGameButton), "New Game");
  // LANGUAGE goes before LANG and is tried from left to right: pt is not shipped, so de is taken.
  EXPECT_EQ(Use({{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "pt:de"}}), "de");
  // English ends the search like a shipped language: en_GB comes before fr, so French is not
  // reached. The next check shows that the German of the step before is gone too.
  EXPECT_EQ(Use({{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "en_GB:fr"}}), "en");
  EXPECT_EQ(text::Message(text::Msg::NewGameButton), "New Game");
  EXPECT_EQ(Use({{"LANG", "it_IT.UTF-8"}}), "en");
  // With the C locale LANGUAGE is not heeded, though French is shipped.
  EXPECT_EQ(Use({{"LC_ALL", "C"}, {"LANGUAGE", "fr"}}), "en");
  EXPECT_EQ(text::Message(text::Msg::NewGameButton), "New Game");
}

TEST_F(DesktopLanguage, aFolderWithoutCataloguesLeavesEnglish) {
  const testing::TempFolder folder;
  // The result names the language really in use, "en", and not the one asked for.
  EXPECT_EQ(UseDesktopLanguage(testing::EnvironmentOf({{"LANG", "fr_FR.UTF-8"}}), {folder.path()}), "en");
  EXPECT_EQ(text::Message(text::Msg::NewGameButton), "New Game");
}

// --help in French: the options and the program's name as they are, the
// prose French.
TEST_F(DesktopLanguage, theHelpIsInTheDesktopsLanguage) {
  // Stops the test here if French did not load, since the checks below would then only tell of
  // English text.
  ASSERT_EQ(Use({{"LANG", "fr_FR.UTF-8"}}), "fr");
  storage::FileProfileStore store;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunWithoutWindow(ParseCommandLine({"--help"}), "glyphmaze", store, out, err), 0);
  const std::string help = out.str();
  EXPECT_TRUE(help.starts_with(text::Message(text::Msg::UsageLines, {"glyphmaze"})));
  // Two pieces of the English help that must be gone; either would show a part that bypasses the
  // catalogue.
  EXPECT_EQ(help.find("show this help"), std::string::npos);
  EXPECT_EQ(help.find("Usage"), std::string::npos);
  for (const char* kept : {"--help", "--worksheet", "--library", "glyphmaze"}) {
    EXPECT_NE(help.find(kept), std::string::npos) << kept;
  }
}

}  // namespace
}  // namespace glyphmaze::app
