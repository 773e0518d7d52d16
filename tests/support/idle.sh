# shellcheck shell=bash
# Whether a GTK program has handled all its input and sleeps with nothing to do, read from /proc
# without waiting for any time to pass.

idle_machine=$(uname -m)

# True while a GTK program's main thread sleeps in its main loop's poll with no deadline: it has
# handled every event it has received, and no timer or pending paint will wake it. Events an
# xdotool command caused are in the program's socket by the time the command has returned (the
# server flushes them before its reply to xdotool's closing round trip), and arriving data wakes
# the thread at once, which /proc then reports as "running". Xlib's own wait for a reply polls
# one descriptor; the main loop polls two or more (the display and GLib's wake-up).
loop_asleep() {
  local call count timeout
  read -r call _ count timeout _ <"/proc/$1/syscall" 2>/dev/null || return 1
  case "$idle_machine:$call" in
    x86_64:7) [ $((count)) -ge 2 ] && [ $((timeout & 0xffffffff)) = $((0xffffffff)) ] ;;
    # ppoll, whose timeout is a pointer: null for none.
    x86_64:271 | aarch64:73) [ $((count)) -ge 2 ] && [ $((timeout)) = 0 ] ;;
    *) return 1 ;;
  esac
}

# Context switches of all the process's threads so far: every wake-up of any of them adds one.
context_switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }

# True when the process stays asleep in its main loop with no deadline, and none of its threads
# wakes, for the whole of the given seconds, looked at every 50 ms; false at the first wake-up
# seen. Counts, not elapsed time, decide, so a slow machine only looks less often.
stays_asleep() {
  local pid=$1 seconds=$2 first now end
  loop_asleep "$pid" || return 1
  first=$(context_switches "$pid")
  end=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt "$end" ]; do
    sleep 0.05
    now=$(context_switches "$pid")
    [ "$now" = "$first" ] && loop_asleep "$pid" || return 1
  done
}
