# A bat-only match left through the pause menu is offered back at the next start with its
# score as saved; YES resumes it there. Left again through the back key's main-menu
# question, it is offered once more; NO gives it up and the start after that offers nothing.
source "$(dirname "$0")/lib/common.bash"

# The score the store holds for a resume, as the prompt and the state log write it.
saved_score() {
    echo "$(stored QCurrentMatchRunsSET)/$(stored QWicketCountSET) $(stored QNoOfOversDoneSET).$(stored QgoodBallCnt)"
}
# offered_run <script>: a run that must open on the resume prompt for the saved score.
offered_run() {
    local expected
    expected=$(saved_score)
    run_game "$1"
    [[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
    [[ $(values_of popup | head -1) == GAMEDATASAVE_POPUP ]] || fail "no resume prompt at the start"
    local words=(${expected})
    [[ $(values_of resume | head -1) == "QUICK MATCH ${words[0]} IN ${words[1]} OVERS" ]] ||
        fail "the prompt offered '$(values_of resume | head -1)', the store holds $expected"
    RESUMED_FROM=$expected
}

run_game "$QUICK_MATCH_OPENING
30.0 tap 915 30
31.0 tap 630 416
32.0 tap 379 420
34.0 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
[[ $(values_of state | tail -1) == MAIN_MENU ]] || fail "the pause menu did not lead to the main menu"
[[ $(stored QTotalOversToPlaySET) -gt 0 ]] || fail "the match left nothing to resume"

# YES, a while in the resumed match, then the back key's question and YES.
offered_run "f30 tap 379 420
3.0 back
4.0 tap 379 420
6.0 quit"
[[ $(values_of saved | head -1) == "$RESUMED_FROM" ]] ||
    fail "resumed at $(values_of saved | head -1), saved $RESUMED_FROM"
[[ $(values_of popup | grep -cx MAIN_MENU_POPUP || true) -ge 1 ]] || fail "no main-menu question"
[[ $(values_of state | tail -1) == MAIN_MENU ]] || fail "the back key's YES did not lead to the menu"

offered_run "f30 tap 592 420
f60 quit"
[[ $(values_of state | tail -1) == MAIN_MENU ]] || fail "NO did not lead to the main menu"
[[ $(stored QisShowGameSaveDataPopup) == 0 ]] || fail "NO kept the match"

run_game "f30 quit"
[[ $(values_of popup | grep -cx GAMEDATASAVE_POPUP || true) -eq 0 ]] || fail "a match given up was offered again"
echo ok
