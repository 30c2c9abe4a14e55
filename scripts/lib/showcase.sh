# Shared by the scripts: the sample host on a virtual display. `program` names it.

ORVEL_SCREEN=${ORVEL_SCREEN:-1280x900}
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

# Returns when the screen has stopped changing, or after some seconds if it never does.
wait_for_stillness() {
    local before='' now same=0 round
    for ((round = 0; round < 40 && same < 3; round++)); do
        sleep 0.1
        now=$(cksum <"$sandbox/Xvfb_screen0")
        if [ "$now" = "$before" ]; then same=$((same + 1)); else same=0; fi
        before=$now
    done
}

show_log() {
    explain_addresses <"$sandbox/showcase.log" | grep -vx ready >&2 || true
}

# The sample's status when it was given a name that is no scene's; it has printed the scenes.
unknown_scene_status=2

# Ends the script, with what the sample said, unless the sample is still running and sound.
check_alive() {
    local status=0
    if kill -0 "$showcase_process" 2>/dev/null; then
        # A fault that the sample survived: it is still running, and has no status to wait for.
        grep -q 'ignoring exception' "$sandbox/showcase.log" || return 0
    else
        wait "$showcase_process" 2>/dev/null || status=$?
    fi
    show_log
    [ "$status" != "$unknown_scene_status" ] || exit 1
    fail "the sample has ended or faulted"
}

# start_scene SCENE: returns when it is on the screen.
start_scene() {
    : >"$sandbox/showcase.log"
    "${wine[@]}" "$program" --announce "$1" >>"$sandbox/showcase.log" 2>&1 </dev/null &
    showcase_process=$!
    local deadline=$((SECONDS + 180))
    until grep -q '^ready' "$sandbox/showcase.log"; do
        check_alive
        [ $SECONDS -lt $deadline ] || fail "the scene $1 did not come up"
        sleep 0.1
    done
    wait_for_stillness
}

# take_screenshot FILE.png [WIDTHxHEIGHT+X+Y]
take_screenshot() {
    wait_for_stillness
    mkdir -p "$(dirname "$1")"
    import -silent -window root ${2:+-crop "$2" +repage} "$1"
    realpath "$1"
}
