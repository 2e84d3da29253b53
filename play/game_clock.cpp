#include <cmath>
#include <string>

#include "play/form1.h"
#include "play/time_text.h"
#include "storage/library.h"
#include "text/messages.h"
#include "text/number_text.h"

namespace glyphmaze {

namespace {

constexpr double kSecondsPerDay = 86400;

// A record of 0 means there is none; only a strictly shorter time replaces one.
// Times are compared in whole seconds: a record read back from its 15-digit
// text may lie a trace above its true value, and an equal time must not beat it.
bool Beats(double elapsed, double record) {
  return record == 0 || std::round(elapsed * kSecondsPerDay) < std::round(record * kSecondsPerDay);
}

void KeepRecords(Form1& form, double elapsed) {
  if (Beats(elapsed, form.BestTime)) {
    form.BestTime = elapsed;
    form.BestTitle = form.PlayingTitle;
    form.Services().library.Write("settings", "Time", text::FormatGeneralNumber(form.BestTime));
    form.Services().library.Write("settings", "Title", form.BestTitle);
  }
  if (Beats(elapsed, form.SessionBestTime)) {
    form.SessionBestTitle = form.PlayingTitle;
    form.SessionBestTime = elapsed;
  }
}

// Timer1 is disabled and GameWon set before the message: ticks that arrive
// while it is open must not win the game again.
void HandleWin(Form1& form, double elapsed) {
  form.Timer1.SetEnabled(false);
  form.GameWon = 1;
  KeepRecords(form, elapsed);
  const text::Msg won = form.WordCount == 1 ? text::Msg::YouHaveWonOneWord : text::Msg::YouHaveWonManyWords;
  form.Services().messages.Show(text::Message(won, {FormatHhMmSs(elapsed), std::to_string(form.WordCount),
                                                    form.PlayingTitle}),
                                MsgButtons::Ok, MsgIcon::Information);
  form.StartTime = form.Services().clock.Now();
}

// Both readings are whole seconds, but their difference in days carries the
// rounding error of two large day counts; taken back to whole seconds, equal
// times compare equal and a record is stored as its exact number of seconds.
// The clock never goes back, but a StartTime set elsewhere might lie ahead.
double ElapsedDays(double now, double start) {
  const double seconds = std::round((now - start) * kSecondsPerDay);
  return seconds > 0 ? seconds / kSecondsPerDay : 0.0;
}

}  // namespace

// A pause holds the clock where it stopped.
double Form1::TimeTaken() const {
  if (!Timer1.Enabled() && !Paused()) return 0;
  return ElapsedDays(pausedAt_ ? *pausedAt_ : services_.clock.Now(), StartTime);
}

void Form1::Timer1_Timer() {
  const double elapsed = ElapsedDays(Services().clock.Now(), StartTime);
  Label1.SetCaption(text::Message(text::Msg::TimeTaken, {FormatHhMmSs(elapsed)}));
  if (Check1.Value() != 0) return;  // a practice game is never won
  // A game without words in play has nothing to find, so it is never won.
  if (GameWon == 0 && List1.ListCount() == 0 && WordCount > 0) HandleWin(*this, elapsed);
}

}  // namespace glyphmaze
