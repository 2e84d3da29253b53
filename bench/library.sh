# Sourced by the benchmark scripts.
#
# stats FIGURES prints the median and the quartiles of the figures given
# (numbers separated by blanks), one decimal each.
stats() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END {
  printf "%.1f %.1f %.1f\n", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }
#
# write_library GAMES [SECTIONS] prints a library file: the settings a first
# start leaves, the games list of GAMES games and each game's section of 1 to
# 16 words of 3 to 12 letters. With SECTIONS, sections of games that are no
# longer listed (a deleted game's words left behind) lie between the games'
# sections until the file holds SECTIONS sections in all.
write_library() {
  awk -v games="$1" -v sections="${2:-0}" '
    function section(name,   n, w, word, len, i) {
      print "[" name "]"
      n = 1 + int(rand() * 16)
      for (w = 1; w <= n; w++) {
        word = ""; len = 3 + int(rand() * 10)
        for (i = 0; i < len; i++) word = word sprintf("%c", 65 + int(rand() * 26))
        print w "=" word
      }
    }
    BEGIN {
      srand(7)
      print "[Settings]"; print "Visible=1"
      print "[games]"
      for (g = 1; g <= games; g++) print g "=GAME" g
      unlisted = sections - games - 2
      written = 0
      for (g = 1; g <= games; g++) {
        section("GAME" g)
        for (; unlisted > 0 && written < int(g * unlisted / games); written++) section("OLD" (written + 1))
      }
    }'
}
