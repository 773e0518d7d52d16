#!/usr/bin/env bash
# Every catalogue in LINGUAS compiles, translates every message of the template the build made
# from the sources (nothing missing, untranslated or fuzzy), and keeps each message's number slots
# ({1}, {2}) and its mnemonic ('_').
set -u
# shellcheck source=/dev/null
source "$1" # catalogues.sh from the build: po_dir, template, languages
# shellcheck source=tests/support/report.sh
source "$(dirname "$0")/../support/report.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for language in "${languages[@]}"; do
  po="$po_dir/$language.po"
  if msgfmt --check --output-file=/dev/null "$po" 2>"$work/msgfmt.log"; then
    pass "$language compiles"
  else
    fail "$language does not compile: $(cat "$work/msgfmt.log")"
    continue
  fi
  if msgcmp "$po" "$template" 2>"$work/msgcmp.log"; then
    pass "$language has every message of the template"
  else
    fail "$language lacks messages: $(cat "$work/msgcmp.log")"
  fi
  open=$(msgattrib --untranslated --no-obsolete "$po"; msgattrib --only-fuzzy --no-obsolete "$po")
  if [ -z "$open" ]; then pass "$language has nothing untranslated or fuzzy"; else fail "$language: $open"; fi
  if mismatched=$(msgcat --no-wrap --no-location "$po" | /usr/bin/python3 "$(dirname "$0")/catalogue_slots.py"); then
    pass "$language keeps every number slot and mnemonic"
  else
    fail "$language changes slots or mnemonics: $mismatched"
  fi
done
finish
