/*
 * Holds the table of benchmark programs, each written out in tavix, Tcl, Python and Lua, and
 * generates the input for the event loop. The table is built once at program start and handed out
 * by reference, unchanged from then on. The benchmark puts clock code directly before and after a
 * peer's text and reads one number from its output, so a text must run through to its end, finish
 * with a newline and print nothing itself. Position matters too: a tavix loop is started in a new
 * process by its index, which both processes look up here.
 */
#include "bench/interpreter/loops.h"

namespace bench {
namespace {

// Counted loops run 50 rounds of 60000 (a number stops at 65535); the
// drawing loop 50 rounds of 600 steps across the screen.
constexpr long kRounds = 50, kCount = 60000, kTotal = kRounds * kCount;
constexpr long kDrawSteps = 50 * 600;
// Unlike the counts above, this one drives the work as well: eventInput() repeats its three lines
// this many times, so the 60000 events reported stay equal to the lines in the file.
constexpr long kEventsPerKind = 20000, kEvents = 3 * kEventsPerKind;

const std::vector<Loop> kLoops = {
    {"count (SET, IF, GOTO)",
     R"~(Set J = 0
Outer: Set I = 0
Loop: Set I = I + 1
If I < 60000 Then Goto Loop
Set J = J + 1
If J < 50 Then Goto Outer
)~",
     kTotal * 3, "statements", 64, 48,
     R"~(proc run {} { for {set j 0} {$j < 50} {incr j} { set i 0
  while 1 { set i [expr {$i + 1}]; if {$i < 60000} continue; break } } }
run
)~",
     R"~(def run():
  for j in range(50):
    i = 0
    while True:
      i = i + 1
      if i < 60000: continue
      break
run()
)~",
     R"~(local function run()
  for j = 1, 50 do
    local i = 0
    while true do
      i = i + 1
      if i >= 60000 then break end
    end
  end
end
run()
)~",
     false},

    {"GOSUB and RETURN",
     R"~(Set J = 0
Outer: Set I = 0
Loop: Gosub Sub
If I < 60000 Then Goto Loop
Set J = J + 1
If J < 50 Then Goto Outer
End
Sub: Set I = I + 1
Return
)~",
     kTotal * 5, "statements", 64, 48,
     R"~(proc sub {} { upvar i i; set i [expr {$i + 1}] }
proc run {} { for {set j 0} {$j < 50} {incr j} { set i 0
  while 1 { sub; if {$i < 60000} continue; break } } }
run
)~",
     R"~(def run():
  for j in range(50):
    box = [0]
    def sub(): box[0] += 1
    while True:
      sub()
      if box[0] < 60000: continue
      break
run()
)~",
     R"~(local i
local function sub() i = i + 1 end
local function run()
  for j = 1, 50 do
    i = 0
    while true do
      sub()
      if i >= 60000 then break end
    end
  end
end
run()
)~",
     false},

    {"string SET with concatenation",
     R"~(Set B$ = "defgh"
Set J = 0
Outer: Set I = 0
Loop: Set A$ = "abc" + B$
Set I = I + 1
If I < 60000 Then Goto Loop
Set J = J + 1
If J < 50 Then Goto Outer
)~",
     kTotal * 4, "statements", 64, 48,
     R"~(proc run {} { set b defgh; for {set j 0} {$j < 50} {incr j} { set i 0
  while 1 { set a "abc$b"; set i [expr {$i + 1}]; if {$i < 60000} continue; break } } }
run
)~",
     R"~(def run():
  b = 'defgh'
  for j in range(50):
    i = 0
    while True:
      a = 'abc' + b
      i = i + 1
      if i < 60000: continue
      break
run()
)~",
     R"~(local function run()
  local b, a = "defgh"
  for j = 1, 50 do
    local i = 0
    while true do
      a = "abc" .. b
      i = i + 1
      if i >= 60000 then break end
    end
  end
end
run()
)~",
     false},

    // A 100-pixel line and a 20 x 20 rectangle (pen outline, brush inside)
    // at every step. The peers paint the same pixels into a byte buffer of
    // the screen's size with their fastest native means: Python slice
    // assignment (a strided slice for the line, one slice per rectangle
    // row), Lua table.move of a prepared row, Tcl lset for the line and an
    // in-place lreplace per rectangle row.
    {"drawing (DRAWLINE, DRAWRECTANGLE)",
     R"~(Set J = 0
Outer: Set I = 0
Loop: Set X = I + 20
DrawLine(I, 0, I, 100)
DrawRectangle(I, 120, X, 140)
Set I = I + 1
If I < 600 Then Goto Loop
Set J = J + 1
If J < 50 Then Goto Outer
)~",
     kDrawSteps * 5, "statements", 640, 480,
     R"~(proc run {} {
  set w 640
  set buf [lrepeat [expr {$w * 480}] 0]
  set edge [lrepeat 20 1]
  set inner [list 1 {*}[lrepeat 18 2] 1]
  for {set j 0} {$j < 50} {incr j} {
    set i 0
    while 1 {
      set x [expr {$i + 20}]
      for {set y 0} {$y < 100} {incr y} { lset buf [expr {$y * $w + $i}] 1 }
      set o [expr {120 * $w + $i}]
      for {set r 0} {$r < 20} {incr r} {
        set p [expr {$o + $r * $w}]
        if {$r == 0 || $r == 19} { set row $edge } else { set row $inner }
        set buf [lreplace $buf[set buf {}] $p [expr {$p + 19}] {*}$row]
      }
      set i [expr {$i + 1}]
      if {$i < 600} continue
      break
    }
  }
}
run
)~",
     R"~(def run():
  w = 640
  buf = bytearray(w * 480)
  line = b'\x01' * 100
  edge = b'\x01' * 20
  inner = b'\x01' + b'\x02' * 18 + b'\x01'
  for j in range(50):
    i = 0
    while True:
      x = i + 20
      buf[i:i + w * 100:w] = line
      o = 120 * w + i
      buf[o:o + 20] = edge
      for r in range(1, 19):
        p = o + r * w
        buf[p:p + 20] = inner
      p = o + 19 * w
      buf[p:p + 20] = edge
      i = i + 1
      if i < 600: continue
      break
run()
)~",
     R"~(local function run()
  local w = 640
  local buf = {}
  for k = 1, w * 480 do buf[k] = 0 end
  local edge, inner = {}, {}
  for k = 1, 20 do edge[k] = 1; inner[k] = 2 end
  inner[1], inner[20] = 1, 1
  local move = table.move
  for j = 1, 50 do
    local i = 0
    while true do
      local x = i + 20
      for y = 0, 99 do buf[y * w + i + 1] = 1 end
      local o = 120 * w + i + 1
      move(edge, 1, 20, o, buf)
      for r = 1, 18 do move(inner, 1, 20, o + r * w, buf) end
      move(edge, 1, 20, o + 19 * w, buf)
      i = i + 1
      if i >= 600 then break end
    end
  end
end
run()
)~",
     false},

    // The script waits for input and handles each click or key; the peers
    // read the same lines from the file, split them and dispatch them
    // through a table of handlers (regions in order, keys by code).
    {"events (WAITINPUT, SETMOUSE, SETKEYBOARD)",
     R"~(Set N = 0
Set M = 0
Set K = 0
SetMouse(0,0, 32,48, Left, X, Y, 32,0, 64,48, Right, X, Y)
SetKeyboard(13, Enter)
Wait: WaitInput()
Left: Set N = N + 1
Goto Wait
Right: Set M = M + 1
Goto Wait
Enter: Set K = K + 1
Goto Wait
)~",
     kEvents, "events", 64, 48,
     R"~(array set count {0 0 1 0 2 0}
proc onClick {x y} {
  global count
  foreach {x1 y1 x2 y2 h} {0 0 32 48 0 32 0 64 48 1} {
    if {$x1 <= $x && $x < $x2 && $y1 <= $y && $y < $y2} { incr count($h); return }
  }
}
proc onKey {vk} {
  global count
  set keys {13 2}
  if {[dict exists $keys $vk]} { incr count([dict get $keys $vk]) }
}
proc run {path} {
  set handlers {click onClick key onKey}
  set f [open $path]
  while {[gets $f line] >= 0} {
    set words [split $line]
    [dict get $handlers [lindex $words 0]] {*}[lrange $words 1 end]
  }
  close $f
}
run [lindex $argv 0]
)~",
     R"~(import sys
def run(path):
  count = [0, 0, 0]
  regions = [(0, 0, 32, 48, 0), (32, 0, 64, 48, 1)]
  keys = {13: 2}
  def click(words):
    x, y = int(words[1]), int(words[2])
    for x1, y1, x2, y2, h in regions:
      if x1 <= x < x2 and y1 <= y < y2:
        count[h] += 1
        return
  def key(words):
    h = keys.get(int(words[1]))
    if h is not None: count[h] += 1
  handlers = {'click': click, 'key': key}
  with open(path) as f:
    for line in f:
      words = line.split()
      handlers[words[0]](words)
run(sys.argv[1])
)~",
     R"~(local count = {0, 0, 0}
local regions = {{0, 0, 32, 48, 1}, {32, 0, 64, 48, 2}}
local keys = {[13] = 3}
local handlers = {
  click = function(a, b)
    local x, y = tonumber(a), tonumber(b)
    for _, r in ipairs(regions) do
      if r[1] <= x and x < r[3] and r[2] <= y and y < r[4] then
        count[r[5]] = count[r[5]] + 1
        return
      end
    end
  end,
  key = function(a)
    local h = keys[tonumber(a)]
    if h then count[h] = count[h] + 1 end
  end,
}
for line in io.lines(arg[1]) do
  local kind, a, b = line:match("^(%S+)%s*(%S*)%s*(%S*)")
  handlers[kind](a, b)
end
)~",
     true},
};

}  // namespace

// The vector is filled during static initialization, so a static initializer in another source
// file must not call this: it could run first and find the table empty.
const std::vector<Loop>& loops() { return kLoops; }

// Builds the whole text in memory; the benchmark writes it to a file once, before the first loop,
// and tavix and the peers read that same file.
std::string eventInput() {
  std::string text;
  // On the 64 x 48 screen x = 10 falls in the left region (0 to 31) and x = 40 in the right one
  // (32 to 63), and key 13 is the one key with a handler. So each line reaches a handler, and each
  // of the three counters ends at 20000.
  for (long i = 0; i < kEventsPerKind; ++i) text += "click 10 20\nclick 40 20\nkey 13\n";
  return text;
}

}  // namespace bench
