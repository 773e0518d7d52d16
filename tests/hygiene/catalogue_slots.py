"""Reads a catalogue (msgcat --no-wrap) on stdin and prints each message whose translation has
other number slots ({1}, {2}) or another count of mnemonic marks ('_') than its English; fails
if there is one."""
import ast
import re
import sys

SLOTS = re.compile(r"\{[1-9]\}")
entries, current, key = [], {}, None
for line in sys.stdin:
    line = line.rstrip("\n")
    match = re.match(r"^(msgid|msgid_plural|msgstr(?:\[\d+\])?) (\".*\")$", line)
    if match:
        if match.group(1) == "msgid" and current:
            entries.append(current)
            current = {}
        key = match.group(1)
        current[key] = ast.literal_eval(match.group(2))
    elif line.startswith('"') and key:
        current[key] += ast.literal_eval(line)
if current:
    entries.append(current)

wrong = []
for entry in entries:
    english = entry.get("msgid", "")
    if not english:
        continue
    for key, text in entry.items():
        if not key.startswith("msgstr") or not text:
            continue
        source = entry.get("msgid_plural", english) if key not in ("msgstr", "msgstr[0]") else english
        if sorted(SLOTS.findall(text)) != sorted(SLOTS.findall(source)) or \
                text.count("_") != source.count("_"):
            wrong.append("%r -> %r" % (source, text))
print("\n".join(wrong))
sys.exit(1 if wrong else 0)
