#include "play/form1.h"

namespace glyphmaze {

// Both boxes start unchecked, as the window is created; the reactions are
// wired after that, so only later changes run them.
Form1::Form1(Platform platform, std::uint64_t seed) : platform_(platform), random_(seed, platform.clock) {
  Check1.OnClick = [this] { Check1_Click(); };
  Check2.OnClick = [this] { Check2_Click(); };
}

}  // namespace glyphmaze
