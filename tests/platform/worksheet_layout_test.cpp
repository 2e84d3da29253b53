// The worksheets' pages as a reader sees them: each word's box, read back
// with pdftotext -bbox, inside the margins and apart from every other; the
// numbers beside the board; the key's board where the sheet's is; and what
// each of the teacher's options puts on the sheet and its key.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "games/worksheet.h"
#include "platform/pdf_file.h"
#include "print_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

// Makes worksheets from a fixed random seed, writes them with their keys to one PDF and measures
// the boxes that pdftotext reports. ReadPages turns the tool's output into Page and Word values in
// points, and the other helpers work on those values. Each page is checked for margins and
// overlaps; the first sheet and the first key are also checked for a numbered board and compared
// with each other. The sheets come before the keys, so the first key is at index sheets.size().
constexpr double kPointsPerMm = 72 / 25.4;

struct Word {
  std::string text;
  double left, top, right, bottom;  // points from the page's top left
  double Width() const { return right - left; }
  // The test for empty text is needed because all_of is true of an empty range.
  bool IsNumber() const { return !text.empty() && std::all_of(text.begin(), text.end(), ::isdigit); }
};

struct Page {
  double width = 0, height = 0;
  std::vector<Word> words;
  bool Has(const std::string& text) const {
    return std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
  }
  // One space after each word lets a phrase be found across separate boxes, even where the page
  // breaks it over two lines.
  std::string Text() const {
    std::string all;
    for (const Word& w : words) all += w.text + ' ';
    return all;
  }
  // The board's letters: the words of one letter in the board's large type.
  std::vector<Word> Letters() const {
    std::vector<Word> letters;
    for (const Word& w : words) {
      // The height keeps out single letters in smaller type. The cast is needed because isalpha is
      // undefined for a negative char.
      if (w.text.size() == 1 && std::isalpha(static_cast<unsigned char>(w.text[0])) && w.bottom - w.top > 18) {
        letters.push_back(w);
      }
    }
    return letters;
  }
};

// The value of the attribute name="..." in an element of pdftotext's boxes.
double Attribute(const std::string& line, const std::string& name) {
  // The leading space and the =" make the whole name match. For ' xMin="56.7"' the value starts at
  // + 4 + 3, past the blank, the name, the = and the quote; stod stops at the closing quote. A
  // missing attribute gives 0.
  const std::size_t at = line.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 3));
}

std::vector<Page> ReadPages(const std::filesystem::path& pdf) {
  const std::string xml = RunProgram("pdftotext", {"-bbox", pdf.string(), "-"});
  std::vector<Page> pages;
  std::istringstream lines(xml);
  // Relies on pdftotext putting each page tag and each word on a line of its own. A word goes to
  // the page opened last.
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<page ") != std::string::npos) {
      pages.push_back({Attribute(line, "width"), Attribute(line, "height"), {}});
      continue;
    }
    const std::size_t open = line.find("<word ");
    // These searches may start from npos: find then gives npos again, so one check after all three
    // is enough.
    const std::size_t text = line.find('>', open);
    const std::size_t close = line.find("</word>", text);
    if (open == std::string::npos || close == std::string::npos || pages.empty()) continue;
    pages.back().words.push_back({line.substr(text + 1, close - text - 1), Attribute(line, "xMin"),
                                  Attribute(line, "yMin"), Attribute(line, "xMax"), Attribute(line, "yMax")});
  }
  return pages;
}

// Everything a page must be, whatever its options.
void ExpectTidy(const Page& page) {
  // 14 mm is about 39.7 points; half a point is let go for rounding, so a box may start at about
  // 39.2.
  const double margin = 14 * kPointsPerMm - 0.5;
  for (const Word& w : page.words) {
    EXPECT_GE(w.left, margin) << w.text;
    EXPECT_GE(w.top, margin) << w.text;
    EXPECT_LE(w.right, page.width - margin) << w.text;
    EXPECT_LE(w.bottom, page.height - margin) << w.text;
  }
  for (std::size_t i = 0; i < page.words.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a word with itself.
    for (std::size_t j = i + 1; j < page.words.size(); ++j) {
      const Word& a = page.words[i];
      const Word& b = page.words[j];
      // Two boxes are apart when one ends before the other begins, across or down. An overlap of
      // up to 0.3 points passes: a.right 100.2 against b.left 100 is apart, 100.4 is not.
      const bool apart = a.right <= b.left + 0.3 || b.right <= a.left + 0.3 || a.bottom <= b.top + 0.3 ||
                         b.bottom <= a.top + 0.3;
      EXPECT_TRUE(apart) << a.text << " and " << b.text;
    }
  }
}

// The board's 225 letters in cells of at least 11 mm, the numbers 1 to 15
// over its columns and beside its rows, smaller than its letters.
void ExpectNumberedBoard(const Page& page) {
  const std::vector<Word> letters = page.Letters();
  // A failed ASSERT leaves this function but not the test that called it.
  ASSERT_EQ(letters.size(), 225U);
  double left = 1e9, top = 1e9, right = 0;
  for (const Word& w : letters) {
    left = std::min(left, w.left);
    top = std::min(top, w.top);
    right = std::max(right, w.right);
  }
  // From the first column's left edge to the last letter's right edge is 14 cells and one letter,
  // a little under 15 cells, hence the 1.5 points let go. The board must span about 445 points.
  EXPECT_GE((right - left) / 15, 11 * kPointsPerMm - 1.5) << "a cell, about";
  std::vector<std::pair<double, std::string>> above, beside;
  for (const Word& w : page.words) {
    // Taller numbers are passed over, which is what holds the board's numbers to small type.
    if (!w.IsNumber() || w.bottom - w.top > 12) continue;
    if (w.bottom <= top && w.top > top - 12 * kPointsPerMm) above.emplace_back(w.left, w.text);
    if (w.right <= left && w.left > left - 10 * kPointsPerMm) beside.emplace_back(w.top, w.text);
  }
  // Sorted by position, not by text, which would put "10" before "2". A missing, doubled or
  // misplaced number then breaks the match with 1 to 15.
  std::sort(above.begin(), above.end());
  std::sort(beside.begin(), beside.end());
  std::vector<std::string> oneTo15, columns, rows;
  for (int n = 1; n <= 15; ++n) oneTo15.push_back(std::to_string(n));
  for (const auto& [at, n] : above) columns.push_back(n);
  for (const auto& [at, n] : beside) rows.push_back(n);
  EXPECT_EQ(columns, oneTo15);
  EXPECT_EQ(rows, oneTo15);
}

// The blank after label, in millimetres; 0 when there is none.
double BlankAfter(const Page& page, const std::string& label) {
  // Written as i + 1 < size because size() - 1 would wrap round on a page without words.
  for (std::size_t i = 0; i + 1 < page.words.size(); ++i) {
    const Word& next = page.words[i + 1];
    if (page.words[i].text == label && next.text.find_first_not_of('_') == std::string::npos) {
      return next.Width() / kPointsPerMm;
    }
  }
  return 0;
}

// Rounded to tenths of a point so that places can be compared exactly: 56.74 becomes 567. The
// order is the reader's, so equal lists also mean that both pages give their letters in the same
// order.
std::vector<std::pair<long, long>> Places(const std::vector<Word>& letters) {
  std::vector<std::pair<long, long>> places;
  places.reserve(letters.size());
  for (const Word& w : letters) places.emplace_back(std::lround(w.left * 10), std::lround(w.top * 10));
  return places;
}

std::string Small(std::string word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// Sixteen words of up to 13 letters, to strain the width and height of the bank and the key.
const games::Game kDinosaurs{"DINOSAURS",
                             {"COMPSOGNATHUS", "PTERODACTYL", "VELOCIRAPTOR", "STEGOSAURUS", "TRICERATOPS",
                              "BRACHIOSAURUS", "ALLOSAURUS", "IGUANODON", "DIPLODOCUS", "ANKYLOSAURUS", "SPINOSAURUS",
                              "PACHYRHINO", "MEGALOSAURUS", "GALLIMIMUS", "OVIRAPTOR", "MAIASAURA"}};
const games::Game kAnimals{"ANIMALS", {"ZEBRA", "LION", "TIGER", "GIRAFFE", "OKAPI", "EMU"}};

// Each option, on A4 and on Letter: the sheet's bank shows exactly the
// words it should, apart; the key lists every word, its secret ones marked.
TEST(WorksheetLayout, eachOptionsPagesAreTidyAndShowWhatTheyShould) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  if (!HasProgram("pdftotext")) GTEST_FAIL() << "poppler-utils is not installed";
  using games::BankOrder;
  const struct {
    const char* name;
    games::Game game;
    games::SheetOptions options;
    QPageSize::PageSizeId paper;
    std::vector<std::string> phrases;  // on the first sheet
  } cases[] = {
      {"plain", kAnimals, {}, QPageSize::A4, {"Find the 6 words."}},
      {"long words on Letter", kDinosaurs, {}, QPageSize::Letter, {"DINOSAURS"}},
      {"long words on A4", kDinosaurs, {}, QPageSize::A4, {"DINOSAURS"}},
      {"title and instructions",
       kAnimals,
       {"Zoo trip", "Circle every animal."},
       QPageSize::A4,
       {"Zoo trip", "Circle every animal."}},
      {"sorted", kAnimals, {.bank = BankOrder::Sorted}, QPageSize::A4, {}},
      {"hidden", kDinosaurs, {.bank = BankOrder::Hidden}, QPageSize::Letter, {"hidden words."}},
      {"secret", kAnimals, {.secret = 2}, QPageSize::A4, {"and 2 secret words"}},
      {"tiers in small letters with secrets",
       kDinosaurs,
       {.lowercase = true, .secret = 3, .tiers = true},
       QPageSize::Letter,
       {"Tier 1 of 3: across and down", "and 3 secret words"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so a case's boards do not depend on the cases before it.
    engine::Random random(11, 1);
    const auto made = games::MakeSheets({c.game, std::nullopt, 1, {}, c.options}, random, 5);
    ASSERT_TRUE(std::holds_alternative<std::vector<games::Worksheet>>(made));
    const auto& sheets = std::get<std::vector<games::Worksheet>>(made);
    const std::filesystem::path pdf = std::filesystem::path(folder.path().toStdString()) / "set.pdf";
    ASSERT_EQ(WriteWorksheetsPdf(pdf.string(), sheets, true, QPageSize(c.paper)), 0);
    const std::vector<Page> pages = ReadPages(pdf);
    // At least two pages a sheet, since a long key may run on to a further page.
    ASSERT_GE(pages.size(), 2 * sheets.size());
    for (const Page& page : pages) ExpectTidy(page);
    const std::size_t keyPage = sheets.size();
    for (const std::size_t at : {std::size_t{0}, keyPage}) ExpectNumberedBoard(pages[at]);
    EXPECT_GE(BlankAfter(pages[0], "Name"), 70);
    EXPECT_GE(BlankAfter(pages[0], "Date"), 35);
    EXPECT_EQ(Places(pages[0].Letters()), Places(pages[keyPage].Letters())) << "the key lies over the sheet";
    const std::string sheetText = pages[0].Text();
    std::string keyText = pages[keyPage].Text();
    // The first key's words may be split over two pages, so its continuation is joined on before
    // the words are looked for.
    if (keyPage + 1 < pages.size() && pages[keyPage + 1].Has("continued")) keyText += pages[keyPage + 1].Text();
    for (const std::string& phrase : c.phrases) EXPECT_THAT(sheetText, ::testing::HasSubstr(phrase));
    for (const games::BankWord& entry : sheets[0].bank) {
      const std::string shown = c.options.lowercase ? Small(entry.word) : entry.word;
      const bool inBank = !entry.secret && c.options.bank != BankOrder::Hidden;
      // Checks absence as well as presence: a secret word, or any word of a hidden bank, must not
      // stand on the sheet. The key must list it all the same, as "ZEBRA - row " or "ZEBRA
      // (secret) - row ".
      EXPECT_EQ(pages[0].Has(shown), inBank) << shown;
      EXPECT_THAT(keyText, ::testing::HasSubstr(shown + (entry.secret ? " (secret) - row " : " - row ")));
    }
  }
}

}  // namespace
}  // namespace glyphmaze::platform::testing
