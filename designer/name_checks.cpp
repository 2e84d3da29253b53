#include <string>
#include <string_view>

#include "designer/form2.h"
#include "designer/words.h"
#include "games/game.h"
#include "storage/library.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze {

std::string Form2::GameName() const { return std::string(storage::Library::SectionNameOf(Text1.Text())); }

// An empty name with an empty cell 1 passes: that is how a game is removed.
// The other refusals keep a game's words from landing on the games list or
// in a section the file cannot give back.
bool Form2::NameIsUsable(const std::string& name) {
  const auto refuse = [this](const std::string& text) {
    services_.messages.Show(text, MsgButtons::Ok, MsgIcon::Stop);
    return false;
  };
  if (name.empty()) {
    return Text[1].Text().empty() || refuse(text::Message(text::Msg::GameNameMissing));
  }
  if (const std::string why = storage::Library::OwnSectionReason(designer::UpperCase(name)); !why.empty()) {
    const bool list = storage::SameName(designer::UpperCase(name), "games");
    return refuse(list ? text::Message(text::Msg::GameNameReserved, {name})
                       : text::Message(text::Msg::GameNameOwnSection, {name, why}));
  }
  if (!storage::Library::CanNameSection(name)) {
    return refuse(text::Message(text::Msg::GameNameLineBreak));
  }
  if (!games::Game{.directions = directions_}.KeepsDirections()) {
    return refuse(text::Message(text::Msg::DirectionsNotKept, {text::Printable(directions_)}));
  }
  if (KeyForSave(name) == 0) {
    return refuse(text::Message(text::Msg::LibraryFull, {std::to_string(storage::kMaxGames)}));
  }
  return true;
}

// The game being edited matches itself when its name is unchanged, so every
// save of a game under its own name asks too.
bool Form2::OverwriteAgreed(const std::string& name) {
  if (name.empty()) return true;
  const std::string upper = designer::UpperCase(name);
  for (const std::string& listed : List1.Items()) {
    if (designer::UpperCase(listed) != upper) continue;
    if (!Agreed(text::Message(text::Msg::OverwriteGameQuestion, {name}))) return false;
  }
  return true;
}

// Yes is the default; only No stops.
bool Form2::Agreed(const std::string& question) {
  return services_.messages.Show(question, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::No;
}

}  // namespace glyphmaze
