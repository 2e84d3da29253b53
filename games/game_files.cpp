/*
 * Carries games between a library and the files a player names, and tells each result as an
 * Outcome. An import loads the file once, then takes one of two routes by its contents: library
 * text goes to ImportLibraryText, anything else to ImportList. Both routes test the result in a
 * fixed order, cancelled first and written last, before they build the success lines. An export
 * runs the other way: it settles which listed game is meant, refuses the library's own file,
 * builds a new document in memory and replaces the target in one step.
 */
#include "games/game_files.h"

#include <filesystem>
#include <system_error>

#include "games/game.h"
#include "games/import_report.h"
#include "games/library_import.h"
#include "games/word_list.h"
#include "storage/file_profile_store.h"
#include "storage/ini_document.h"
#include "text/letters.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze::games {

namespace {

// The store's own default limit, shared by the loading and the check without loading, so that both
// refuse the same sizes.
std::size_t SizeLimit() { return storage::FileProfileStore::Options{}.maxFileSize; }

using text::Message;
using text::Msg;

Outcome Failed(std::string line) { return {1, {std::move(line)}}; }

// Only the path is made printable here; why goes in as it stands, so callers pass text that is
// ready to show.
std::string CannotImport(std::string_view shownPath, std::string_view why) {
  return Message(Msg::CannotImport, {text::Printable(shownPath), why});
}

Outcome Cancelled() { return Failed(Message(Msg::ImportCancelled)); }

Outcome ImportList(std::string_view bytes, const std::string& path, std::string_view shownPath, storage::Library& into,
                   std::string_view libraryPath, const ImportProgress& progress, const ConfirmManyGames& confirm) {
  const WordList list = ReadWordList(bytes, path, SizeLimit(), progress);
  if (list.cancelled) return Cancelled();
  if (list.refusal) return Failed(CannotImport(shownPath, *list.refusal));
  std::vector<std::string> notes = WordListNotes(list);
  if (list.games.empty()) {
    // The refusal goes in front of the notes, so that the reason comes first and the details of
    // the list after it.
    notes.insert(notes.begin(), CannotImport(shownPath, Message(Msg::NoWordPlayable)));
    return {1, notes};
  }
  // Asked before any write, so that a refusal changes nothing.
  if (list.games.size() > kMaxListGames && !(confirm && confirm(list.games.size()))) {
    // Exactly 64 games pass without a question and 65 ask; an unset confirm is tested before it is
    // called and counts as no.
    const std::string count = GroupedNumber(list.games.size());
    return Failed(CannotImport(shownPath, Message(Msg::ListMakesTooManyGames, {count, std::to_string(kMaxListGames)})));
  }
  const ImportResult result = ImportWordList(list, into, progress);
  // A cancelled import comes back as a fresh result with only cancelled set, so this must be
  // tested before written and error are read.
  if (result.cancelled) return Cancelled();
  if (!result.written) return Failed(Message(Msg::LibraryNotWrittenWhy, {libraryPath, result.error}));
  std::vector<std::string> lines = ImportedLines(result, libraryPath);
  // ImportedLines always gives at least its first line, which is what makes begin() + 1 valid; the
  // list's notes come between that line and the skipped games.
  lines.insert(lines.begin() + 1, notes.begin(), notes.end());
  return {0, lines};
}

}  // namespace

// Nothing means success and bytes is filled; a value is the reason for the failure, so callers
// test the result as an error.
std::optional<std::string> ReadImportFile(const std::string& path, files::Bytes& bytes) {
  if (const int error = files::LoadFile(path, SizeLimit(), bytes)) return files::SystemError(error);
  return std::nullopt;
}

std::optional<std::string> WhyUnreadable(const std::string& path) {
  if (const int error = files::CanLoadFile(path, SizeLimit())) return files::SystemError(error);
  return std::nullopt;
}

Outcome ImportFile(const std::string& path, std::string_view shownPath, storage::Library& into,
                   std::string_view libraryPath, const ImportProgress& progress, const ConfirmManyGames& confirm) {
  files::Bytes bytes;
  if (const std::optional<std::string> why = ReadImportFile(path, bytes)) return Failed(CannotImport(shownPath, *why));
  if (!IsLibraryText(bytes)) return ImportList(bytes, path, shownPath, into, libraryPath, progress, confirm);
  // bytes is given away here and must not be read afterwards; the word list route above only views
  // it.
  const ImportResult result = ImportLibraryText(std::move(bytes), into, progress);
  if (result.cancelled) return Cancelled();
  // ImportGames returns before any write in this case, so it has its own message and is tested
  // ahead of written.
  if (result.listsNoGame) return Failed(CannotImport(shownPath, Message(Msg::ListsNoGame)));
  if (!result.written) {
    return Failed(result.error.empty() ? Message(Msg::NoGameAdded, {libraryPath})
                                       : Message(Msg::NoGameAddedWhy, {libraryPath, result.error}));
  }
  return {0, ImportedLines(result, libraryPath)};
}

Outcome ExportGame(const storage::Library& from, std::string_view game, const std::string& path,
                   const std::string& libraryPath) {
  const std::string shownGame = text::Echoed(game);
  const std::string shownPath = text::Printable(path);
  const auto cannot = [&](std::string_view why) {
    return Failed(Message(Msg::CannotExport, {shownGame, shownPath, why}));
  };
  // An exact name wins alone: with CAFE and CAFÉ both listed, "CAFE" is exported but "cafe" fits
  // both and is refused.
  const std::vector<std::string> named = GamesNamed(from, game);
  if (named.empty()) return cannot(Message(Msg::NoSuchGameListed));
  if (named.size() > 1) return cannot(SeveralGamesNamed(game, named));
  // Without this check the replacement below would leave the library holding this one game.
  if (files::SameFile(path, libraryPath)) return cannot(Message(Msg::ExportIsLibrary));
  const Game exported = ReadGame(from, named.front());
  storage::IniDocument document = storage::IniDocument::Parse("");
  // One key is enough for the list, since its readers stop at the first missing key, here "2".
  document.Set("games", "1", exported.name);
  // A game of no words is still a section of its own.
  if (exported.words.empty()) document.Set(exported.name, "1", "");
  document.Set(exported.name, SectionEntries(exported, WordKeys::WordsOnly));
  // Through a link to the file, the link's target is replaced; what killed
  // exports of it left beside it goes.
  if (const int error = files::ReplaceFile(path, document.Text(), files::Leftovers::Remove)) {
    return cannot(files::SystemError(error));
  }
  const std::string shownName = text::Printable(exported.name);
  return {0, {CountedWords(exported.words.size(), Msg::ExportedOneWord, Msg::ExportedManyWords, shownName, shownPath)}};
}

Outcome AddSampleGames(storage::Library& into, std::string_view libraryPath) {
  const std::string samples = SampleGamesFile();
  if (samples.empty()) return Failed(Message(Msg::SampleGamesMissing));
  return ImportFile(samples, Message(Msg::SampleGamesShownName), into, libraryPath);
}

// A run of unsafe characters becomes one dash: "A/\B" gives "A-B.ini". Leading dots, blanks and
// dashes are then cut, so "../x" becomes "..-x" and ends as "x.ini".
std::string ExportFileName(std::string_view game) {
  std::string name;
  for (const char32_t c : text::Characters(game)) {
    const bool unsafe = c < 0x20 || c == 0x7F || c == U'/' || c == U'\\';
    if (unsafe && !name.empty() && name.back() == '-') continue;
    name += unsafe ? std::string("-") : text::Utf8(c);
  }
  while (!name.empty() && (name.front() == '.' || name.front() == ' ' || name.front() == '-')) name.erase(0, 1);
  // A name of which nothing is left, such as "/", still gets a usable file name, "game.ini".
  return (name.empty() ? std::string("game") : name) + ".ini";
}

std::string InstalledSampleGamesFile() { return GLYPHMAZE_EXAMPLES_DIR "/wsearch.ini"; }

std::string SampleGamesFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::vector<std::filesystem::path> places;
  // The first parent_path drops the program's name and the second its folder: /opt/bin/prog looks
  // in /opt/share/glyphmaze/examples. If the link cannot be read, this place is left out and the
  // others are still tried.
  if (!error) places.push_back(program.parent_path().parent_path() / "share/glyphmaze/examples/wsearch.ini");
  places.emplace_back(InstalledSampleGamesFile());
  places.emplace_back(GLYPHMAZE_SOURCE_EXAMPLES_DIR "/wsearch.ini");
  for (const std::filesystem::path& place : places) {
    // With an error code passed, a missing or unreachable place gives false instead of throwing,
    // and the search goes on to the next.
    if (std::filesystem::is_regular_file(place, error)) return place.string();
  }
  return {};
}

}  // namespace glyphmaze::games
