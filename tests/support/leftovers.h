#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace glyphmaze::testing {

// Temporary files beside target as files::ReplaceFile names them: one of a
// writer that ended (a child that has exited), one of this living process.
struct Leftovers {
  std::string ended;
  std::string living;
};

// Makes both, holding bytes; empty names when no child could be made.
inline Leftovers MakeLeftovers(const std::string& target, const std::string& bytes) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  if (child < 0) return {};
  waitpid(child, nullptr, 0);
  const Leftovers made{target + ".tmp-" + std::to_string(child) + "-0",
                       target + ".tmp-" + std::to_string(getpid()) + "-99"};
  WriteWholeFile(made.ended, bytes);
  WriteWholeFile(made.living, bytes);
  return made;
}

}  // namespace glyphmaze::testing
