#!/bin/sh
# The program past a file-size limit of 60 bytes: a worksheet and an export
# each fail with the write's reason and status 1, where the limit's signal
# would end them with no word, and leave nothing beside the file they were
# to write. $1 is the program. What it tells comes through a pipe, which
# the limit does not reach.
program=$1
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
printf '[games]\n1=ANIMALS\n[ANIMALS]\n1=CATERPILLAR\n2=DOG\n3=HORSE\n4=HIPPOPOTAMUS\n5=ZEBRA\n6=LION\n7=TIGER\n' \
  >"$folder/lib.ini"
failed=0
for what in worksheet export; do
  if [ "$what" = worksheet ]; then
    set -- --worksheet ANIMALS --output "$folder/out.pdf"
  else
    set -- --export ANIMALS "$folder/out.ini"
  fi
  told=$(prlimit --fsize=60 "$program" --library "$folder/lib.ini" "$@" 2>&1 >/dev/null)
  status=$?
  case "$status:$told" in
    1:*"File too large"*) ;;
    *)
      echo "$what: status $status, told: $told"
      failed=1
      ;;
  esac
  left=$(ls -A "$folder" | grep -v -x -e lib.ini -e lib.ini.lock)
  if [ -n "$left" ]; then
    echo "$what left: $left"
    failed=1
  fi
done
exit "$failed"
