#!/bin/bash
# longest.sh [N]: the N (default 15) longest source files under src/ and the
# N longest functions, by lines, to see where a file or a function has grown
# past one concern. A function is a body at file scope (namespaces aside);
# the count runs from the line of its name to its closing brace.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-15}
echo "== files"
find src -name '*.cpp' -o -name '*.h' | xargs wc -l | grep -v ' total$' | sort -rn | head -n "$n"
echo "== functions"
find src -name '*.cpp' | sort | xargs awk '
FNR == 1 { depth = 0; ns = 0; head = ""; headline = 0; incomment = 0; inbody = 0 }
{
  line = $0
  # a preprocessor line is no part of the head of the next function
  if (!inbody && !incomment && line ~ /^[ \t]*#/) { head = ""; next }
  # block comments, line comments, character and string literals go first
  out = ""
  while (length(line) > 0) {
    if (incomment) {
      p = index(line, "*/")
      if (p == 0) { line = ""; break }
      line = substr(line, p + 2); incomment = 0; continue
    }
    c = substr(line, 1, 1); c2 = substr(line, 1, 2)
    if (c2 == "/*") { incomment = 1; line = substr(line, 3); continue }
    if (c2 == "//") break
    if (c == "\"" || c == "\047") {
      q = c; i = 2
      while (i <= length(line)) {
        d = substr(line, i, 1)
        if (d == "\\") { i += 2; continue }
        if (d == q) break
        i++
      }
      out = out q q; line = substr(line, i + 1); continue
    }
    out = out c; line = substr(line, 2)
  }
  for (i = 1; i <= length(out); i++) {
    c = substr(out, i, 1)
    if (c == "{") {
      if (!inbody && depth == ns) {
        if (head ~ /(^|[^A-Za-z_0-9])namespace([^A-Za-z_0-9]|$)/ || head ~ /extern[ \t]*""/) { ns++; depth++; head = ""; continue }
        if (head ~ /\)/ && head !~ /(^|[^A-Za-z_0-9])(class|struct|enum|union)[ \t]/ && head !~ /=[ \t]*$/) {
          inbody = 1; start = headline; name = head
          sub(/\(.*/, "", name); gsub(/.*[ \t*&]/, "", name)
          bodydepth = depth
        }
      }
      depth++
    } else if (c == "}") {
      depth--
      if (inbody && depth == bodydepth) {
        inbody = 0
        printf "%6d %s:%d %s\n", FNR - start + 1, FILENAME, start, name
      } else if (!inbody && depth < ns) ns = depth
      head = ""
    } else if (c == ";") {
      if (!inbody) head = ""
    } else if (!inbody && depth == ns) {
      if (head == "" && c !~ /[ \t]/) headline = FNR
      if (head != "" || c !~ /[ \t]/) head = head c
    }
  }
  if (!inbody && depth == ns && head != "") head = head " "
}' | sort -rn | head -n "$n"
