# Sourced by the test scripts that start servers of their own.
# end_process PID: ends the process by its id, asked first and made to a few seconds later, and
# reaps it; nothing happens for an empty id or a process already gone.
end_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  if kill "$pid" 2>/dev/null; then
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}
