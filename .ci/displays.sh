# X servers for tests that draw in real windows, one test on each at a time: windows side by side on one display take
# the focus from each other, and an app that loses it pauses. Sourced from the root of the checkout.

display_folder=$(mktemp -d)
display_servers=()

# The file that lends them to CTest (--resource-spec-file).
displays=$display_folder/displays.json

# start_displays <count>
start_displays() {
  local server lent=()
  for server in $(seq "$1"); do
    Xvfb -displayfd 3 -screen 0 2000x2000x24 -nolisten tcp 3>"$display_folder/$server" \
      >"$display_folder/$server.log" 2>&1 &
    display_servers+=($!)
  done
  for server in $(seq "$1"); do
    for _ in $(seq 100); do
      [ -s "$display_folder/$server" ] && break
      sleep 0.1
    done
    [ -s "$display_folder/$server" ] || { cat "$display_folder/$server.log" >&2; return 1; }
    lent+=("{\"id\": \"$(cat "$display_folder/$server")\"}")
  done
  local IFS=,
  echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"displays\": [${lent[*]}]}]}" >"$displays"
}

stop_displays() {
  [ ${#display_servers[@]} -eq 0 ] || kill "${display_servers[@]}" 2>/dev/null || true
  wait "${display_servers[@]}" 2>/dev/null || true
  rm -rf "$display_folder"
}
