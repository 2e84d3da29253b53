/*
 * Starts a listed game from a typed puzzle code, shows the running game's code in the window
 * title, and makes worksheets with options kept in the library's settings. A code is decoded,
 * matched against the games of List2, narrowed to one by the player if several fit, and played
 * once the running game is resigned. While Playing holds a game, the title and the worksheets come
 * from it; otherwise worksheets come from the game picked in List2. The options are read back from
 * the settings and only differences are written.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/puzzle_code.h"
#include "glyphmaze_version.h"
#include "play/form1.h"
#include "games/game.h"
#include "games/worksheet.h"
#include "storage/library.h"
#include "text/messages.h"
#include "text/number_text.h"

namespace glyphmaze {

namespace {

constexpr const char* kAnswerKeySetting = "AnswerKey";
// The worksheets' remembered options, each under a key of its own.
constexpr const char* kSheetBankSetting = "SheetBank";  // listed, sorted or hidden
constexpr const char* kSheetLowercaseSetting = "SheetLowercase";
constexpr const char* kSheetTiersSetting = "SheetTiers";
constexpr const char* kSheetSecretSetting = "SheetSecret";

}  // namespace

// The code is read before anything else, so that a mistyped one costs the
// running game nothing.
bool Form1::PlayPuzzleCode(const std::string& code) {
  const auto decoded = engine::DecodeCode(code);
  if (const auto* error = std::get_if<engine::CodeError>(&decoded)) {
    Services().messages.Show(engine::CodeErrorText(*error), MsgButtons::Ok, MsgIcon::Stop);
    return false;
  }
  const engine::PuzzleCode& found = std::get<engine::PuzzleCode>(decoded);
  std::vector<int> fitting;
  // Filled in step with fitting, so one position names both a row of List2 and the game read from
  // it.
  std::vector<games::Game> candidates;
  for (int index = 0; index < List2.ListCount(); ++index) {
    games::Game game = games::ReadGame(Services().library, List2.List(index));
    if (!engine::CodeMatches(found, game.words, game.Hides())) continue;
    fitting.push_back(index);
    candidates.push_back(std::move(game));
  }
  if (fitting.empty()) {
    Services().messages.Show(text::Message(text::Msg::NoListedGameForCode), MsgButtons::Ok, MsgIcon::Stop);
    return false;
  }
  // Two games whose words share a check: the player knows which was meant.
  std::optional<std::size_t> chosen = 0;
  if (fitting.size() > 1) {
    std::vector<std::string> names(candidates.size());
    std::ranges::transform(candidates, names.begin(), &games::Game::name);
    chosen = Services().messages.Choose(text::Message(text::Msg::CodeFitsSeveralGames), names);
  }
  // Closing the box leaves chosen empty; the size test keeps both lookups below within their
  // vectors.
  if (!chosen || *chosen >= fitting.size()) return false;
  Timer2.SetEnabled(false);
  if (!ResignAccepted()) return false;
  // The choice counts among the fitting games, not the rows: with fitting {2, 5} a choice of 1
  // selects row 5 and plays candidates[1].
  List2.SetListIndex(fitting[*chosen]);
  PlayBoard(games::SourceOfCode(candidates[*chosen], found, PracticeMode == 1));
  return true;
}

std::string Form1::PuzzleCode() const { return Playing ? games::CodeOf(*Playing) : std::string(); }

void Form1::ShowCode() {
  const std::string title = kVersionText;
  SetCaption(Playing ? text::Message(text::Msg::WindowTitleWithGame, {title, PlayingTitle, PuzzleCode()}) : title);
}

bool Form1::CanMakeWorksheet() const { return Playing.has_value() || List2.ListIndex() >= 0; }

std::variant<std::vector<games::Worksheet>, std::string> Form1::Worksheets(int count,
                                                                           const games::SheetOptions& options) {
  // An empty vector means there was nothing to make sheets from; the string alternative carries a
  // reason that AskSheets shows to the player.
  if (!CanMakeWorksheet()) return std::vector<games::Worksheet>{};
  const games::SheetRequest request{
      .game = Playing ? Playing->game : games::ReadGame(Services().library, List2.Text()),
      .first = Playing,
      .puzzles = count,
      .ownBlocked = games::ReadOwnBlockedWords(OwnBlockedFile),
      .options = options,
  };
  return games::MakeSheets(request, Rng(), Services().clock.Ticks());
}

bool Form1::AnswerKeyChosen() const { return text::ReadNumber(services_.library.Setting(kAnswerKeySetting)) != 0; }

void Form1::ChooseAnswerKey(bool withKey) {
  // Compared as yes or no, so a stored "2" already counts as yes and is left as it stands.
  if (withKey != AnswerKeyChosen()) Services().library.Write("Settings", kAnswerKeySetting, withKey ? "1" : "0");
}

// A bank value of another letter case is read; an unknown one, or a secret
// count out of range, reads as none chosen.
games::SheetOptions Form1::SheetOptionsChosen() const {
  const storage::Library& library = services_.library;
  games::SheetOptions options;
  std::string bank = library.Setting(kSheetBankSetting);
  // Shifts A to Z alone and passes other bytes unchanged: 'S' is 83 - 65 + 97 = 115, 's'.
  for (char& c : bank) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (const std::optional<games::BankOrder> order = games::BankOrderNamed(bank)) options.bank = *order;
  options.lowercase = text::ReadNumber(library.Setting(kSheetLowercaseSetting)) != 0;
  options.tiers = text::ReadNumber(library.Setting(kSheetTiersSetting)) != 0;
  const double secret = text::ReadNumber(library.Setting(kSheetSecretSetting));
  // The range is tested before the cast, as converting a double that does not fit an int is
  // undefined. 0.5 fails the test and leaves the default; a fraction above 1 is cut off.
  if (secret >= 1 && secret <= storage::kMaxWords) options.secret = static_cast<int>(secret);
  return options;
}

// Only what changed is written, so that a set made as before writes nothing.
void Form1::ChooseSheetOptions(const games::SheetOptions& options) {
  // Compares with the options as read, not with the stored text: an unknown bank name reads as the
  // default, so it stays in the settings while the default is chosen.
  const games::SheetOptions kept = SheetOptionsChosen();
  storage::Library& library = Services().library;
  if (options.bank != kept.bank) {
    library.Write("Settings", kSheetBankSetting, std::string(games::BankOrderName(options.bank)));
  }
  if (options.lowercase != kept.lowercase) {
    library.Write("Settings", kSheetLowercaseSetting, options.lowercase ? "1" : "0");
  }
  if (options.tiers != kept.tiers) library.Write("Settings", kSheetTiersSetting, options.tiers ? "1" : "0");
  if (options.secret != kept.secret) {
    library.Write("Settings", kSheetSecretSetting, std::to_string(options.secret));
  }
}

}  // namespace glyphmaze
