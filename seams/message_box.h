#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphmaze {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Stop, Question, Information };
enum class MsgAnswer { Ok, Yes, No };

// A modal message box titled with the application's name. Show returns only
// when the player has answered.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) = 0;
  // Asks the player to pick one of items (two or more), the first offered
  // first; nothing when the player closes the box without a choice.
  virtual std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& items) = 0;
};

}  // namespace glyphmaze
