#!/usr/bin/env bash
# One sandbox process and two real clients that play at random against each other for a while, then stop. Each client
# writes down what it shows; the sandbox's database, read after it has stopped, must agree with both. Any crash, error
# line or sanitizer report fails the run.
# Usage: TwoRivals.sh SANDBOX RIVAL CONTENT PYTHON AGREE.PY. MELQUIN_RIVALS_SECONDS (60) sets the playing time,
# MELQUIN_RIVALS_SEED (1) the random actions, MELQUIN_RIVALS_KEEP a folder that keeps the logs and the database.
set -euo pipefail
sandbox=$1 client=$2 content=$3 python=$4 agree=$5
seconds=${MELQUIN_RIVALS_SECONDS:-60}
seed=${MELQUIN_RIVALS_SEED:-1}
# The world's clock starts just before the guild dinner's hour (20:00 local time) on a Wednesday.
readonly clock=1772654395
export TZ=UTC

work=$(mktemp -d)
started=()
finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [[ -n ${MELQUIN_RIVALS_KEEP:-} ]]; then
        mkdir -p "$MELQUIN_RIVALS_KEEP" && cp -r "$work"/. "$MELQUIN_RIVALS_KEEP"/
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

mkdir "$work/seeds"
heroes='"heroes": {
    "212000": {"level": 40, "quality": 6, "stars": 3, "skillLevels": [1, 30, 30, 10, 1]},
    "205000": {"level": 40, "quality": 6, "stars": 3, "skillLevels": [1, 30, 30, 10, 1]},
    "225000": {"level": 40, "quality": 6, "stars": 3, "skillLevels": [1, 30, 30, 10, 1]}},
    "lineUps": {"0": [212000, 205000, 225000, 0, 0], "1": [212000, 205000, 225000, 0, 0]}'
cat >"$work/seeds/rivals.json" <<SEEDS
{
    "amberrival": {"password": "amber1234", "vip": 5, "role": {"name": "Amber", "level": 50, "silver": 300000,
        "diamonds": 6000, "stamina": 120, $heroes}},
    "cobaltrival": {"password": "cobalt1234", "vip": 5, "role": {"name": "Cobalt", "level": 50, "silver": 300000,
        "diamonds": 6000, "stamina": 120, $heroes}}
}
SEEDS

"$sandbox" --content "$content" --seeds "$work/seeds" --database "$work/world.db" --clock "$clock" \
    --login-port 0 --game-port 0 --http-port 0 >"$work/sandbox.out" 2>"$work/sandbox.err" &
sandbox_pid=$!
started+=("$sandbox_pid")
for _ in $(seq 300); do
    grep -q '^Listening' "$work/sandbox.out" && break
    kill -0 "$sandbox_pid" 2>/dev/null || { cat "$work/sandbox.err" >&2; exit 1; }
    sleep 0.1
done
port=$(sed -n 's/^Listening on 127\.0\.0\.1: login \([0-9]*\),.*/\1/p' "$work/sandbox.out")
[[ -n $port ]] || { echo "the sandbox did not say where it listens" >&2; exit 1; }

until=$(($(date +%s) + 30 + seconds))  # about half a minute goes to logging in
offset=$((clock - $(date +%s)))
player() {
    local account=$1 password=$2 rival=$3 own=$4 other=$5
    shift 5
    mkdir "$work/$account"
    "$client" --content "$content" --server "127.0.0.1:$port" --data "$work/$account" --account "$account" \
        --password "$password" --rival "$rival" --guild "Twin Oaks" --seed "$seed" --until "$until" \
        --clock-offset "$offset" --done "$work/$own.done" --rival-done "$work/$other.done" \
        --report "$work/$account.json" --shots "$work/$account" "$@" >"$work/$account.out" 2>"$work/$account.err" &
    started+=($!)
}
player amberrival amber1234 Cobalt amber cobalt --founder
seed=$((seed + 1000))
player cobaltrival cobalt1234 Amber cobalt amber

# Each waits for the other's mark before it looks: one that ends early, for whatever reason, leaves its mark here.
failed=0
declare -A mark=(["${started[1]}"]=amber ["${started[2]}"]=cobalt)
for _ in 1 2; do
    status=0
    wait -n -p ended "${!mark[@]}" || status=$?
    [[ $status == 0 ]] || failed=1
    touch "$work/${mark[$ended]}.done"
    unset "mark[$ended]"
done
kill -TERM "$sandbox_pid"
wait "$sandbox_pid" || failed=1

for name in sandbox amberrival cobaltrival; do
    out=$work/$name.out err=$work/$name.err
    [[ $name == sandbox ]] || cat "$out"
    if grep -qE 'Sanitizer|runtime error:|FINDING' "$out" "$err"; then
        failed=1
        echo "--- $name reported:" >&2
        grep -E -A30 'Sanitizer|runtime error:|FINDING' "$out" "$err" >&2 || true
    fi
    if [[ $failed != 0 && -s $err ]]; then
        echo "--- $name's standard error:" >&2
        tail -50 "$err" >&2
    fi
done
"$python" "$agree" "$work/world.db" "$work/amberrival.json" "$work/cobaltrival.json" || failed=1
exit $failed
