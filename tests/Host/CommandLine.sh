#!/usr/bin/env bash
# The desktop program as a player starts it: its options, a saved account that logs in by itself against the
# practice server, no password in its log, and an end by signal at every stage, loading included, that exits 0.
# Usage: CommandLine.sh BIN_DIR RES_DIR
set -euo pipefail
bin=$1
res=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnix-command-line-XXXXXX")
server=""

cleanup() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -f $work/client.log ]] && tail -n 20 "$work/client.log" >&2
    exit 1
}

# wait_for_line FILE PATTERN PID: up to 60 s, while the process lives.
wait_for_line() {
    for _ in $(seq 600); do
        grep -aqE -- "$2" "$1" 2>/dev/null && return 0
        kill -0 "$3" 2>/dev/null || fail "the process ended before its log showed \"$2\""
        sleep 0.1
    done
    fail "the log never showed \"$2\""
}

# play DATA PATTERN: starts the client, and ends it as a desktop would once its log shows the pattern.
play() {
    local client status=0
    "$bin/tarnix" --data "$1" --res "$res" --server "127.0.0.1:$port" 2>"$work/client.log" &
    client=$!
    wait_for_line "$work/client.log" "$2" "$client"
    kill -TERM "$client"
    wait "$client" || status=$?
    [[ $status == 0 ]] || fail "the client ended by signal after \"$2\" exits $status"
    cat "$work/client.log" >>"$work/all.log"
}

usage=$("$bin/tarnix" --help) || fail "--help exits $?"
for option in "--data DIR" "--res DIR" "--server HOST:PORT" "--help"; do
    grep -qF -- "$option" <<<"$usage" || fail "--help does not tell of $option"
done
for refused in "--bogus x" "--data" "--server gate" "--server 127.0.0.1:0" "--res"; do
    status=0
    # shellcheck disable=SC2086 # each case is several words
    "$bin/tarnix" $refused >/dev/null 2>"$work/refused.log" || status=$?
    [[ $status == 2 ]] || fail "\"$refused\" exits $status, not 2"
    grep -qF "Usage: tarnix" "$work/refused.log" || fail "\"$refused\" does not show the usage"
done

"$bin/tarnix-server" --port 0 --world :memory: --res "$res" >"$work/server.log" 2>&1 &
server=$!
wait_for_line "$work/server.log" "Listening on" "$server"
port=$(sed -n 's/^Listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$work/server.log")

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# A first start on a file system too small for the content says how much room is missing, and where. The file system
# is a private one of its own mount namespace, where the system grants one.
small=$work/small
mkdir -p "$small"
if unshare -m true 2>/dev/null; then
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY unshare -m sh -c \
        'mount -t tmpfs -o size=1m tmpfs "$1" && exec "$2/tarnix" --data "$1" --res "$3"' - "$small" "$bin" "$res" \
        2>"$work/small.log" || status=$?
    [[ $status == 1 ]] || fail "a start without room exits $status, not 1"
    grep -qE "[0-9.]+ MB more of free room is needed in $small\." "$work/small.log" ||
        fail "a start without room does not say how much is missing: $(cat "$work/small.log")"
fi
data=$work/data
play "$data" '^\[DB\]'        # while the worker loads the tables
play "$data" '^_oem = '       # at the server selection
[[ -f $data/res/GUIScript.zip ]] || fail "the tree is not installed under --data"

# A login through the windows saves the account; with automatic login the next start goes into the world alone.
"$bin/tarnix-drive" --server "127.0.0.1:$port" --data "$data" "$source_dir/tools/Drive/login.lua" ||
    fail "the scenario driver could not log in"
sed -i 's/<AutoLogin Login="0"/<AutoLogin Login="1"/' "$data/res/MobileConfig.xml"
play "$data" '^m_GameBasicSettingPath '
# The log names the account only by its length.
grep -aqF "登录请求： *** (6)" "$work/client.log" || fail "the saved account did not log in"
! grep -aqF "tester" "$work/client.log" || fail "the account's name is in the log"
[[ $(stat -c %a "$data/res/AccountSetting.xml") == 600 ]] || fail "others may read the saved account"

! grep -aqF "secret123" "$work/all.log" "$data/res/AccountSetting.xml" || fail "the password is in the clear"
echo "passed"
