/*
 * Turns an ImportResult into the lines a player reads. ImportedLines sets their order: the games
 * added, those skipped by reason, those renamed, those with a value that cannot be kept, then the
 * words that were changed and the words too long for a board. Long runs of names or words are cut
 * at kNamedNotes, and the rest are told as a count. Names and words taken from the import pass
 * through text::Printable before they enter a message.
 */
#include "games/import_report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <vector>

#include "games/word_list.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze::games {

namespace {

using text::Message;
using text::Msg;

// The first kNamedNotes names, and how many more there are.
std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size() && i < kNamedNotes; ++i) {
    joined.append(i == 0 ? "" : ", ").append(text::Printable(names[i]));
  }
  if (names.size() <= kNamedNotes) return joined;
  // The count comes from the full size of names, so callers must pass a vector as long as the real
  // list even when its tail is blank.
  return Message(Msg::NamesAndMore, {joined, GroupedNumber(names.size() - kNamedNotes)});
}

// How each reason is told, in this order: of one game and of many, the
// message of many with the count as "%1" when counted, the names after.
struct SkipText {
  Skip why;
  Msg one;
  Msg many;
  // When false, the message for many takes the names as its only argument, without a count before
  // them.
  bool counted = true;
};

// The order here is the order of the lines, and a reason without an entry would not be reported at
// all.
constexpr SkipText kSkipTexts[] = {
    {Skip::AlreadyListed, Msg::SkippedListedOne, Msg::SkippedListedMany},
    {Skip::ListMark, Msg::SkippedListMark, Msg::SkippedListMark, false},
    {Skip::FilesOwnSection, Msg::SkippedSectionNameOne, Msg::SkippedSectionNameMany},
    {Skip::UnkeepableCharacter, Msg::SkippedUnkeepableOne, Msg::SkippedUnkeepableMany},
    {Skip::Blank, Msg::SkippedBlankOne, Msg::SkippedBlankMany},
    {Skip::TooLong, Msg::SkippedTooLongOne, Msg::SkippedTooLongMany},
    {Skip::ListFull, Msg::NotAddedListFull, Msg::NotAddedListFull, false},
};

// Needs at least one name. Two names already listed give "2" and then the names; two with counted
// false give the names alone.
std::string SkippedLine(const SkipText& skip, const std::vector<std::string>& names) {
  const std::string joined = Joined(names);
  if (names.size() == 1 || !skip.counted) return Message(names.size() == 1 ? skip.one : skip.many, {joined});
  return Message(skip.many, {std::to_string(names.size()), joined});
}

std::string AddedLine(const ImportResult& result, std::string_view library) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < result.added.size() && i < kNamedNotes; ++i) {
    const std::string name = text::Printable(result.added[i]);
    // wordCounts runs parallel to added; a game without a count there is shown by its name alone.
    names.push_back(i < result.wordCounts.size()
                        ? CountedWords(result.wordCounts[i], Msg::AddedGameOneWord, Msg::AddedGameManyWords, name)
                        : name);
  }
  names.resize(result.added.size());  // names past the first are counted alone
  const std::string joined = Joined(names);
  switch (result.added.size()) {
    case 0: return Message(Msg::AddedNoGames, {library});
    case 1: return Message(Msg::AddedOneGame, {library, joined});
    default: return Message(Msg::AddedManyGames, {std::to_string(result.added.size()), library, joined});
  }
}

// Each word no board holds, the first kNamedNotes named and the rest counted.
void AddLongWordLines(const std::vector<LongWord>& words, std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < words.size() && i < kNamedNotes; ++i) {
    lines.push_back(
        Message(Msg::WordTooLongForBoard, {text::Printable(words[i].word), std::to_string(words[i].word.size()),
                                           std::to_string(kLongestBoardWord)}));
  }
  // The loop above has told the first kNamedNotes words, so only the remainder is counted here.
  if (words.size() > kNamedNotes) {
    lines.push_back(Counted(words.size() - kNamedNotes, Msg::MoreTooLongForBoardOne, Msg::MoreTooLongForBoardMany));
  }
}

}  // namespace

// The first line is always the one about the games added, even when there are none; ImportList
// relies on this to insert its notes after it.
std::vector<std::string> ImportedLines(const ImportResult& result, std::string_view library) {
  std::vector<std::string> lines{AddedLine(result, library)};
  for (const SkipText& skip : kSkipTexts) {
    const std::vector<std::string> names = result.Skipped(skip.why);
    if (!names.empty()) lines.push_back(SkippedLine(skip, names));
  }
  // A game whose name the library file needs for a section of its own was added with " LIST" after
  // its name, and the reason is told with it.
  for (const Renamed& game : result.renamed) {
    lines.push_back(Message(Msg::AddedUnderOtherName, {text::Printable(game.name), game.as, game.why}));
  }
  // These games were not added and are not among the skipped either, so this line is the only one
  // that tells of them.
  for (const UnkeptValue& value : result.unkept) {
    lines.push_back(Message(Msg::SkippedUnkeptValue, {text::Printable(value.game), value.key, value.why}));
  }
  // Two counters, so that many words of one kind do not use up the lines of the other.
  std::size_t stored = 0;
  std::size_t leftOut = 0;
  for (const ChangedWord& word : result.changed) {
    // An empty stored marks a word that was left out. Just one counter goes up for each word, also
    // for words past the limit, so both hold full totals after the loop.
    if (word.stored.empty() ? leftOut++ >= kNamedNotes : stored++ >= kNamedNotes) continue;
    const std::string printed = text::Printable(word.word);
    const std::string game = text::Printable(word.game);
    lines.push_back(word.stored.empty() ? Message(Msg::ImportedWordLeftOut, {printed, game, word.why})
                                        : Message(Msg::ImportedWordStored, {printed, game, word.stored}));
  }
  // With stored at kNamedNotes + 3, the first kNamedNotes have lines of their own and this one
  // tells of 3 more.
  if (stored > kNamedNotes) lines.push_back(Counted(stored - kNamedNotes, Msg::MoreStoredOne, Msg::MoreStoredMany));
  if (leftOut > kNamedNotes) {
    lines.push_back(Counted(leftOut - kNamedNotes, Msg::MoreImportedLeftOutOne, Msg::MoreImportedLeftOutMany));
  }
  // Unlike the words left out above, these were kept in the games added; the lines only say that
  // no board holds them.
  AddLongWordLines(result.tooLongForBoard, lines);
  return lines;
}

}  // namespace glyphmaze::games
