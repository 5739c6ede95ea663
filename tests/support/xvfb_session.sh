# For test scripts that show windows on a real X server; sourced after `scratch` names the
# script's scratch folder. Background processes go into `pids`; at exit they are ended and the
# scratch folder is removed.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Starts Xvfb on the first free display it finds and exports DISPLAY. -noreset: between two
# programs it has no client, and a server that resets refuses the next connection for a moment.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "FAILED: Xvfb did not start"; cat "$scratch/xvfb.log"; return 1; }
  export DISPLAY=:$(head -1 "$scratch/display")
  unset QT_QPA_PLATFORM
}
