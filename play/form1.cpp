#include "play/form1.h"

namespace glyphmaze {

Form1::Form1(Platform platform, std::uint64_t seed) : platform_(platform), random_(seed, platform.clock) {
  Check1.OnClick = [this] { Check1_Click(); };
  Check2.OnClick = [this] { Check2_Click(); };
  Check1.SetValue(0);
  Check2.SetValue(0);
}

}  // namespace glyphmaze
