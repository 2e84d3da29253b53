#include <string>

#include "play/form1.h"
#include "play/time_text.h"
#include "storage/library.h"

namespace glyphmaze {

namespace {

// "" while there is no record. "sesion" is as players have always read it.
std::string RecordLine(const char* what, double time, const std::string& title) {
  if (time == 0) return {};
  return std::string(what) + FormatHhMmSs(time) + " on " + title;
}

}  // namespace

// A run record never exists without an overall one (both are set by the same
// win and cleared together), so the box shows whenever any record exists.
// The two carriage returns each start a new line in the box.
void Form1::Command4_Click() {
  const std::string overall = RecordLine("Fastest overall time ", BestTime, BestTitle);
  const std::string run = RecordLine("Fastest time this sesion ", SessionBestTime, SessionBestTitle);
  if (BestTime == 0) return;
  Services().messages.Show(overall + "\r\r" + run, MsgButtons::Ok, MsgIcon::None);
}

// The titles stay, in memory and in the file: with the times at 0 they are
// no longer shown, and the next win replaces them.
void Form1::Command5_Click() {
  if (Services().messages.Show("Are you sure you wish to clear statistics?", MsgButtons::YesNo, MsgIcon::Question) !=
      MsgAnswer::Yes) {
    return;
  }
  BestTime = 0;
  SessionBestTime = 0;
  Services().library.Write("settings", "Time", "0");
}

}  // namespace glyphmaze
