#include "games/library_import.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "games/game.h"
#include "games/word_list.h"
#include "storage/ini_document.h"
#include "text/names.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze::games {

namespace {

using storage::kMaxGames;
using storage::kReadBufferSize;

constexpr std::size_t kRun = 64;  // games written at a time

// An entry of the other file's games list, looked at in full once and then
// kept short: the name it would be added under, or why it cannot be.
struct Entry {
  std::string name;
  std::optional<Skip> skip;
};

// The name as the file would name its section: without the blanks at its ends.
std::string_view WithoutEdgeBlanks(std::string_view name) { return storage::Library::SectionNameOf(name); }

// value: all that the file holds, past the 31 characters a read gives back
// and past a NUL, so that a name the game would read cut short is seen.
Entry Classify(std::string_view value) {
  if (value == "games") return {std::string(value), Skip::ListMark};
  if (!storage::IsStorableText(WithoutEdgeBlanks(value))) {
    return {std::string(value.substr(0, kReadBufferSize)), Skip::UnkeepableCharacter};
  }
  const std::string_view name = WithoutEdgeBlanks(value);
  if (name.empty()) return {std::string(value), Skip::Blank};
  if (text::CharacterCount(name) > storage::kReadCharacters) {
    return {std::string(text::FirstCharacters(name, storage::kReadCharacters)) + "...", Skip::TooLong};
  }
  if (storage::SameName(name, "games") || storage::SameName(name, "settings")) {
    return {std::string(name), Skip::FilesOwnSection};
  }
  return {std::string(name), std::nullopt};
}

// The entries the main window of file lists at start-up: it reads each key
// as at most 31 characters up to a NUL, skips an empty one and stops at
// "none" or a missing key. The list is read as one section.
std::vector<Entry> ListedEntries(storage::ProfileStore& store, const std::string& file) {
  storage::ProfileStore::Entries section = store.ReadSection(file, "games");
  const std::vector<std::string*> values = storage::NumberedValues(section, kMaxGames);
  std::vector<Entry> entries;
  for (int k = 1; k <= kMaxGames && values[k] != nullptr; ++k) {
    const std::string& value = *values[k];
    const std::string_view read = std::string_view(value).substr(0, std::min(value.find('\0'), kReadBufferSize - 1));
    if (read.empty()) continue;
    if (read == "none") break;
    entries.push_back(Classify(value));
  }
  return entries;
}

// A game to add: its name and words as stored, or why it is not added.
struct Candidate {
  Game game;
  std::string shownName{};  // as the other file has it, for the report of a skip; empty: the game's name
  std::optional<Skip> skip{};
  std::vector<ChangedWord> changed{};   // told only if the game is added
  std::optional<UnkeptValue> unkept{};  // not added then
};

UnkeptValue DirectionsUnkept(std::string_view game, std::string_view value) {
  const std::string why = storage::IsStorableText(value)
                              ? text::Message(text::Msg::ValueTooLong, {std::to_string(storage::kReadCharacters)})
                              : text::Message(text::Msg::ValueLineBreak);
  return {std::string(game), storage::kDirectionsKey, why};
}

// The name a game is added under, not one of a section the file uses for
// itself; why it is not its own, else empty.
Renamed AddedName(const std::string& name) {
  std::string why = storage::Library::OwnSectionReason(name);
  return {name, why.empty() ? name : name + " LIST", std::move(why)};
}

// The key at which every reader of the games list has stopped: its first
// "none" or missing key; past kMaxGames when the list never stops.
int EndOfList(const storage::Library& library) {
  for (int k = 1; k <= kMaxGames; ++k) {
    if (library.Read("games", std::to_string(k), "none") == "none") return k;
  }
  return kMaxGames + 1;
}

// The names the main window lists at start-up, which reads on past a
// "games" marker (a superset of the designer's list), folded.
using NameSet = std::unordered_set<std::string>;
NameSet ListedNames(const storage::Library& library) {
  NameSet names;
  for (const std::string& name : library.GamesList(storage::GamesListEnd::NoneOnly)) {
    names.insert(text::FoldedName(WithoutEdgeBlanks(name)));
  }
  return names;
}

// The writes of one batch, and why the first that was refused was: the
// batch's end tells only of the writes it was given.
struct Writes {
  storage::Library& into;
  std::string refusal{};
  bool accepted = true;

  void Took(bool written) {
    if (!written && accepted) refusal = into.LastError();
    accepted = accepted && written;
  }
  void Write(std::string_view section, storage::ProfileStore::KeyValues entries) {
    Took(into.WriteSection(section, entries));
  }
  void Write(std::string_view section, int key, std::string_view value) {
    const std::string number = std::to_string(key);
    Write(section, std::array{storage::ProfileStore::KeyValue{number, value}});
  }
  // All 16 word keys of the game and its directions, in one write.
  void AddWords(const Game& game) { Took(WriteGame(into, game.name, game)); }
};

// The words of a game as the designer's Save stores them; what changed is
// told in changed.
std::vector<std::string> StoredWords(const std::string& game, std::vector<std::string> words,
                                     std::vector<ChangedWord>& changed) {
  std::vector<std::string> stored;
  stored.reserve(words.size());
  const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  for (std::string& word : words) {
    // Most words are stored as they are: capitals, and few enough of them.
    if (!word.empty() && word.size() <= kLongestListWord && std::all_of(word.begin(), word.end(), capital)) {
      stored.push_back(std::move(word));
      continue;
    }
    std::string letters = StoredWord(word);
    if (letters.empty()) {
      changed.push_back({game, word, "", text::Message(text::Msg::WordNoLetters)});
    } else if (letters.size() > kLongestListWord) {
      changed.push_back({game, word, "", text::Message(text::Msg::WordTooLong, {std::to_string(kLongestListWord)})});
    } else {
      if (letters != word) changed.push_back({game, word, letters, ""});
      stored.push_back(std::move(letters));
    }
  }
  return stored;
}

// The game an entry of the other file's list names, as it would be added.
Candidate ReadCandidate(const storage::Library& from, const Entry& listed) {
  Candidate candidate{.game = {.name = listed.skip ? listed.name : StoredName(listed.name, storage::kReadCharacters)},
                      .shownName = listed.name,
                      .skip = listed.skip};
  Game& game = candidate.game;
  if (!candidate.skip && game.name.empty()) candidate.skip = Skip::Blank;
  if (!candidate.skip) {
    Game read = ReadGame(from, listed.name);
    if (!std::all_of(read.words.begin(), read.words.end(), storage::IsStorableText)) {
      candidate.skip = Skip::UnkeepableCharacter;
    }
    game.directions = std::move(read.directions);
    if (!candidate.skip && !game.KeepsDirections()) candidate.unkept = DirectionsUnkept(listed.name, game.directions);
    if (!candidate.skip) game.words = StoredWords(game.name, std::move(read.words), candidate.changed);
  }
  return candidate;
}

// The candidates that next gives, in turn, that are added: not skipped, not
// listed already, while the list has room; told in result. Every value is
// looked at here, before the first write. Empty when progress says stop.
template <typename Next>
std::vector<Candidate> Chosen(Next next, const storage::Library& into, int firstKey, ImportResult& result,
                              const ImportProgress& progress) {
  NameSet listed = ListedNames(into);
  std::vector<Candidate> added;
  for (std::optional<Candidate> candidate = next(); candidate; candidate = next()) {
    if (progress.Cancelled()) return {};
    if (candidate->unkept) {
      result.unkept.push_back(std::move(*candidate->unkept));
      continue;
    }
    Game& game = candidate->game;
    std::optional<Skip> skip = candidate->skip;
    Renamed named = AddedName(game.name);
    if (!skip) game.name = named.as;
    if (!skip && listed.contains(text::FoldedName(game.name))) skip = Skip::AlreadyListed;
    if (!skip && firstKey + static_cast<int>(added.size()) > kMaxGames) skip = Skip::ListFull;
    if (skip) {
      result.skipped.emplace_back(*skip, candidate->shownName.empty() ? game.name : candidate->shownName);
      continue;
    }
    listed.insert(text::FoldedName(game.name));
    if (!named.why.empty()) result.renamed.push_back(std::move(named));
    result.added.push_back(game.name);
    result.wordCounts.push_back(game.words.size());
    result.changed.insert(result.changed.end(), candidate->changed.begin(), candidate->changed.end());
    for (const std::string& word : game.words) {
      if (word.size() > kLongestBoardWord) result.tooLongForBoard.push_back({game.name, word});
    }
    added.push_back(std::move(*candidate));
  }
  return added;
}

// Writes the games of added from the key where into's list ends, then
// commits the batch. The games are written a run at a time, the run's keys
// in the list before their words: the keys stay together in the list's
// section whatever comes between them.
void WriteAdded(const std::vector<Candidate>& added, int firstKey, storage::Library& into,
                storage::Library::Batch& batch, ImportResult& result) {
  Writes writes{.into = into};
  for (std::size_t from = 0; from < added.size(); from += kRun) {
    const std::size_t to = std::min(added.size(), from + kRun);
    std::vector<std::string> numbers;
    std::vector<storage::ProfileStore::KeyValue> keys;
    numbers.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
      numbers.push_back(std::to_string(firstKey + static_cast<int>(i)));
      keys.emplace_back(numbers.back(), added[i].game.name);
    }
    writes.Write("games", keys);
    for (std::size_t i = from; i < to; ++i) writes.AddWords(added[i].game);
  }
  // A free slot or an unlisted name after the new ones would let the list go on.
  const int key = firstKey + static_cast<int>(added.size());
  if (key > firstKey && key <= kMaxGames && into.Read("games", std::to_string(key), "none") != "none") {
    writes.Write("games", key, "none");
  }
  const bool committed = batch.Commit();
  result.written = committed && writes.accepted;
  if (!result.written) result.error = committed ? writes.refusal : into.LastError();
}

// Adds each candidate that next gives as Chosen chooses them, unless progress says stop.
template <typename Next>
void AddGames(Next next, storage::Library& into, storage::Library::Batch& batch, ImportResult& result,
              const ImportProgress& progress) {
  const int firstKey = EndOfList(into);
  const std::vector<Candidate> added = Chosen(next, into, firstKey, result, progress);
  if (progress.Cancelled()) {
    result = ImportResult{};
    result.cancelled = true;
    return;
  }
  WriteAdded(added, firstKey, into, batch, result);
}

// A library file already read, as a store that reads it and writes nothing.
// It finds what a store of files would find there.
class ReadFile final : public storage::ProfileStore {
 public:
  explicit ReadFile(files::Bytes bytes) : document_(storage::IniDocument::Parse(std::move(bytes))) {}
  std::optional<std::string> Read(std::string_view, std::string_view section, std::string_view key) override {
    return Findable(section) && Findable(key) ? document_.Get(section, key) : std::nullopt;
  }
  Entries ReadSection(std::string_view, std::string_view section) override {
    return Findable(section) ? document_.Entries(section) : Entries();
  }
  bool Write(std::string_view, std::string_view, std::string_view, std::string_view) override { return false; }

 private:
  static bool Findable(std::string_view name) { return storage::IniDocument::IsStorableSection(name); }
  storage::IniDocument document_;
};

}  // namespace

std::vector<std::string> ImportResult::Skipped(Skip why) const {
  std::vector<std::string> names;
  for (const auto& [reason, name] : skipped) {
    if (reason == why) names.push_back(name);
  }
  return names;
}

ImportResult ImportGames(storage::ProfileStore& store, const std::string& fromFile, storage::Library& into,
                         const ImportProgress& progress) {
  ImportResult result;
  // Every read of into sees the file as the batch's writes will find it.
  storage::Library::Batch batch(into);
  const std::vector<Entry> entries = ListedEntries(store, fromFile);
  result.listsNoGame =
      std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.skip == Skip::ListMark; });
  if (result.listsNoGame) return result;
  const storage::Library from(store, fromFile);
  auto entry = entries.begin();
  AddGames(
      [&]() -> std::optional<Candidate> {
        if (entry == entries.end()) return std::nullopt;
        progress.Report(static_cast<std::size_t>(entry - entries.begin()), entries.size());
        return ReadCandidate(from, *entry++);
      },
      into, batch, result, progress);
  return result;
}

ImportResult ImportLibraryText(files::Bytes bytes, storage::Library& into, const ImportProgress& progress) {
  ReadFile other(std::move(bytes));
  return ImportGames(other, "the other file", into, progress);
}

ImportResult ImportWordList(const WordList& list, storage::Library& into, const ImportProgress& progress) {
  ImportResult result;
  storage::Library::Batch batch(into);
  auto game = list.games.begin();
  AddGames(
      [&]() -> std::optional<Candidate> {
        if (game == list.games.end()) return std::nullopt;
        progress.Report(static_cast<std::size_t>(game - list.games.begin()), list.games.size());
        const ListedGame& listed = *game++;
        return Candidate{.game = {.name = listed.name, .words = listed.words}};
      },
      into, batch, result, progress);
  return result;
}

}  // namespace glyphmaze::games
