#!/usr/bin/env bash
# One sandbox process and two real clients, each on its own account: both must reach the town, each with its own purse.
# Usage: TwoClients.sh SANDBOX DRIVE CONTENT
set -euo pipefail
sandbox=$1 drive=$2 content=$3
readonly limit=240  # seconds for each client

work=$(mktemp -d)
started=()
finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

mkdir "$work/seeds"
cat >"$work/seeds/purses.json" <<'SEEDS'
{
    "amberpurse": {"password": "amber1234", "role": {"name": "Amber", "silver": 123457, "diamonds": 4321}},
    "cobaltpurse": {"password": "cobalt1234", "role": {"name": "Cobalt", "silver": 765433, "diamonds": 8765}}
}
SEEDS

"$sandbox" --content "$content" --seeds "$work/seeds" --login-port 0 --game-port 0 --http-port 0 \
    >"$work/sandbox.out" 2>"$work/sandbox.err" &
started+=($!)
for _ in $(seq 300); do
    grep -q '^Listening' "$work/sandbox.out" && break
    kill -0 "${started[0]}" 2>/dev/null || { cat "$work/sandbox.err" >&2; exit 1; }
    sleep 0.1
done
port=$(sed -n 's/^Listening on 127\.0\.0\.1: login \([0-9]*\),.*/\1/p' "$work/sandbox.out")
[[ -n $port ]] || { echo "the sandbox did not say where it listens" >&2; exit 1; }

# Logs in by the account dialog, enters, and waits for the purse on the title bar.
play() {
    local account=$1 password=$2 silver=$3 diamonds=$4
    printf '%s\n' "wait LaunchView1" "tap LaunchView1 11" "wait AccountView" \
        "field AccountView 0" "type $account" "field AccountView 1" "type $password" "tap AccountView 106" \
        "gone AccountView" "tap LaunchView1 13" "wait HomePageView" "see $silver" "see $diamonds" \
        "shot $work/$account.png" >"$work/$account.script"
    timeout "$limit" "$drive" --content "$content" --server "127.0.0.1:$port" <"$work/$account.script" \
        >"$work/$account.log" 2>&1 &
    started+=($!)
}

play amberpurse amber1234 123457 4321
play cobaltpurse cobalt1234 765433 8765

failed=0
for client in 1 2; do
    if ! wait "${started[$client]}"; then failed=1; fi
done
for account in amberpurse cobaltpurse; do
    if [[ ! -f $work/$account.png ]]; then
        failed=1
        echo "--- $account" >&2
        cat "$work/$account.log" >&2
    fi
done
exit $failed
