#include <string>

#include "play/form1.h"
#include "play/time_text.h"
#include "storage/library.h"
#include "text/messages.h"

namespace glyphmaze {

namespace {

// "" while there is no record. "sesion" is as players have always read it.
std::string RecordLine(text::Msg line, double time, const std::string& title) {
  if (time == 0) return {};
  return text::Message(line, {FormatHhMmSs(time), title});
}

}  // namespace

// A run record never exists without an overall one (both are set by the same
// win and cleared together), so the box shows whenever any record exists.
// The two carriage returns each start a new line in the box.
void Form1::Command4_Click() {
  const std::string overall = RecordLine(text::Msg::FastestOverallTime, BestTime, BestTitle);
  const std::string run = RecordLine(text::Msg::FastestSessionTime, SessionBestTime, SessionBestTitle);
  if (BestTime == 0) return;
  Services().messages.Show(text::Message(text::Msg::StatisticsRecords, {overall, run}), MsgButtons::Ok, MsgIcon::None);
}

// The titles stay, in memory and in the file: with the times at 0 they are
// no longer shown, and the next win replaces them.
void Form1::Command5_Click() {
  if (Services().messages.Show(text::Message(text::Msg::ClearStatisticsQuestion), MsgButtons::YesNo,
                               MsgIcon::Question) != MsgAnswer::Yes) {
    return;
  }
  BestTime = 0;
  SessionBestTime = 0;
  Services().library.Write("settings", "Time", "0");
}

}  // namespace glyphmaze
