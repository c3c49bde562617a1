# Sourced by the scripts that drive the wizard by keys (scripts/run-demo.sh,
# bench/wizard-bench.sh). The wizard saves a picture once a page is on the
# screen and takes keys (BRELT_PAGE_PICTURES), so each picture is the cue for
# the next keys.

# wizard_next_picture folder number pid tries interval: waits for the
# picture numbered `number` in `folder` while the process `pid` lives,
# checking `tries` times every `interval` seconds. Sets `picture` to its file
# name (in the caller's shell, so that Ctrl+C reaches the caller's trap).
wizard_next_picture() {
  local folder=$1 number found
  printf -v number '%02d' "$2"
  picture=""
  for _ in $(seq "$4"); do
    for found in "$folder/$number"-*.png; do
      if [ -e "$found" ]; then
        picture=${found##*/}
        return 0
      fi
    done
    kill -0 "$3" 2>/dev/null || return 1
    sleep "$5"
  done
  return 1
}

# wizard_keys delay key...: the keys to the wizard's window, which gets the
# focus first; each key held for half of `delay` milliseconds. The program
# drops a second Return within half the double-click time (Qt's default:
# 400 ms) of the last one, in its boxes and on its pages alike, and the
# wizard's buttons a second click, as a double press: every key sent here,
# each of a sequence and a box's included, waits until 300 ms (a person's
# pace) have passed since the last one.
wizard_last_keys_ms=0
wizard_keys() {
  local delay=$1 window
  shift
  window=$(xdotool search --onlyvisible --name '^Installer$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null || true
  wizard_send_keys "$delay" "$@"
}

# wizard_box_keys delay pid key...: the keys to the box the process `pid`
# shows (its visible window other than the wizard's), which gets the focus
# first: the box's picture is saved as it opens, and the window system may
# hand it the keys a moment later.
wizard_box_keys() {
  local delay=$1 pid=$2 window found
  shift 2
  window=""
  for found in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$found" 2>/dev/null)" != "Installer" ]; then
      window=$found
      break
    fi
  done
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null || true
  wizard_send_keys "$delay" "$@"
}

wizard_send_keys() {
  local delay=$1 key now wait
  shift
  for key in "$@"; do
    now=$(date +%s%3N)
    wait=$((wizard_last_keys_ms + 300 - now))
    [ "$wait" -gt 0 ] && sleep "$(printf '0.%03d' "$wait")"
    xdotool key --delay "$delay" "$key"
    wizard_last_keys_ms=$(date +%s%3N)
  done
}
