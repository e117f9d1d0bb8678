#!/usr/bin/env bash
# Plays the real executable under Xvfb with xdotool from the title through one whole match to a manual save: a new
# club in an empty slot, the intro, the game at double speed, the cheapest squad, the first league match with every
# action scene it opens, the post-match panel, back to the hub and the save button. Then the slot file on disk must
# hold the week played, its results and the squad.
source "$(dirname "$0")/xvfb_common.sh"
open_display
start

# A click without the pause for a new screen: the game takes a press and a release on consecutive frames.
tap() { click "$1" "$2" 0.05 0.05; }

# Screens told apart by plain patches of colour where each has them (two where a scene's grass could pass for one).
hub() { plain 400 460 47 159 74 && plain 125 324 19 40 73; }          # PLAY beside its word; the shops' panel
in_match_room() { plain 225 30 241 239 234; }                         # the home club's name plate over the score
post_match_panel() { plain 352 422 240 232 213; }                     # the result ribbon across the panel
league_table() { plain 180 367 20 40 73 && plain 852 402 35 57 44; }  # the division's panel; the chalkboard

button start
button slot1                                          # empty
button easy
button brazil
click 505 372                                         # the name field drops its placeholder
xdotool type --delay 40 "Aurora"
sleep 0.3
button name_start
# Each click shows the intro's next panel; the last one brings the arrow to the hub.
for _ in $(seq 15); do
    hub && break
    button intro_arrow
    sleep 0.4
done
wait_for 5 hub || fail "the intro did not lead to the hub"
echo "${SECONDS}s: a new club in the hub"

button settings
button speed_2x
button back
wait_for 5 hub || fail "the settings did not lead back to the hub"

# The cheapest squad: the first cards of the goalkeeper, defence, midfield and attack shops, each bought with YES.
cards=("96 113" "278 113" "459 113")
for shop in "148 1" "219 3" "290 3" "361 3"; do
    read -r row count <<<"$shop"
    click 125 "$row"
    sleep 0.3
    for ((k = 0; k < count; ++k)); do
        click ${cards[k]}
        button yes
    done
    button back
    wait_for 5 hub || fail "a shop did not lead back to the hub"
done

button hub_play                                       # the events screen
button next_match                                     # the league pre-match screen
button league_play                                    # the match
echo "${SECONDS}s: the squad bought, the match begins"

# A scene that waits for a kick gets one: press near the ball, drag away from the goal, release, press the height
# picker. The balls of the shot scene, the free kick, the wing cross, the penalty and the corner start near one of
# these points (a press must fall within 80 units of the ball; the corner's wider view puts its flag at 708, 68);
# the other scenes end by themselves. The shot scene's camera buttons may have been pressed by then: its centre
# button, at the top or the bottom, brings the ball back to where it started.
near_balls=("480 190" "455 270" "460 357" "350 357" "400 425" "520 425" "620 425" "200 500" "800 500" "708 120")
next=0
kicks=0
end=$((SECONDS + 100))
# The post-match panel's click leads on to the league table (a last tap of a scene may already have given it).
until league_table; do
    ((SECONDS < end)) || fail "the match did not reach the league table"
    kill -0 "$pid" || fail "the game died during the match"
    if in_match_room; then
        if post_match_panel; then click 500 300; fi
        sleep 0.3
        continue
    fi
    if ((next == 0)); then
        tap 500 40
        tap 500 521
    fi
    read -r x y <<<"${near_balls[next]}"
    next=$(((next + 1) % ${#near_balls[@]}))
    drag "$x" "$y" $((x - 120)) "$y"
    sleep 0.1
    tap 500 190
    kicks=$((kicks + 1))
done

echo "${SECONDS}s: the final whistle and the league table, after $kicks kicks in the scenes"
button back                                           # to the events screen
button back                                           # to the hub
wait_for 5 hub || fail "the league table did not lead back to the hub"
before=$(stat -c %Y "$work/save1.ini")
sleep 1.1                                             # so that a new write shows in the file's time
button manual_save
saved_since() { (($(stat -c %Y "$work/save1.ini") > before)); }
wait_for 5 saved_since || fail "the save button wrote nothing"

# The slot file: the second date is next, the first week is booked in the table with all five results (3 points for
# a win, 1 each for a draw), and the squad and the name are stored.
value() { awk -F= -v s="[$1]" -v k="$2" '/^\[/ {in_s = ($0 == s)} in_s && $1 == k {print $2; exit}' "$work/save1.ini"; }
[[ $(value Config Calendario) == 2 ]] || fail "the save does not move on to the second date: $(value Config Calendario)"
[[ $(value TabelaCamp Week) == 2 ]] || fail "the save does not hold the first week as played: $(value TabelaCamp Week)"
points=0
for i in $(seq 10); do points=$((points + $(value TabelaCamp "Ponto$i"))); done
((points >= 10 && points <= 15)) || fail "the league table holds $points points after one week"
[[ $(value Jogadores goleiro) == 1 && $(value Jogadores ataque5) == 1 ]] || fail "the save lost the squad"
[[ $(value Nome nome) == '"Aurora"' ]] || fail "the save lost the club's name: $(value Nome nome)"
end_with TERM
echo "match window test passed in ${SECONDS}s: $points points booked"
