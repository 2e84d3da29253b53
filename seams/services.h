#pragma once

#include "seams/beeper.h"
#include "seams/clock.h"
#include "seams/message_box.h"
#include "seams/mouse_pointer.h"
#include "seams/printer.h"
#include "storage/library.h"

namespace glyphmaze {

// What the windows need from the platform, handed in at construction. The
// referenced objects outlive the windows that use them.
struct Services {
  MessageBox& messages;
  Clock& clock;
  MousePointer& pointer;
  Beeper& beeper;
  storage::Library& library;  // the game library file
  Printer& printer;
};

}  // namespace glyphmaze
