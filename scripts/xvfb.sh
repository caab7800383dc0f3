# Sourced by the scripts that need a real X server. `iniciar_xvfb FROM TO` starts Xvfb on
# the first free display number from FROM to TO and waits for it; it sets `n` (the number)
# and `xvfb_pid`, which the caller kills when it ends.
iniciar_xvfb() {
  n=""
  for candidato in $(seq "$1" "$2"); do
    if [ ! -e "/tmp/.X$candidato-lock" ] && [ ! -e "/tmp/.X11-unix/X$candidato" ]; then n=$candidato; break; fi
  done
  [ -n "$n" ] || { echo "no free display"; exit 1; }
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb did not start"; exit 1; }
}
