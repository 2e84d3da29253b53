#pragma once

#include <string>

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
};

}  // namespace glyphmaze
