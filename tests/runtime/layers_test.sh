#!/usr/bin/env bash
# The layers point one way: no file of the runtime or of the game includes SDL or curl.
set -u
cd "$1" || exit 2
hits=$(grep -rnE '#include\s*[<"](SDL|curl/|httplib)' runtime shell wordsearch levels crossword 2>/dev/null)
if [ -n "$hits" ]; then
  echo "These files of the runtime or the game include a platform library:"
  echo "$hits"
  exit 1
fi
up=$(grep -rnE '#include\s*"(shell|wordsearch|levels|crossword|platform|app)/' runtime 2>/dev/null)
if [ -n "$up" ]; then
  echo "The runtime includes a higher layer:"
  echo "$up"
  exit 1
fi
exit 0
