# 500 kills at random frames of autoplayed quick matches (a club and a good player, 3 and 5
# overs), each restart resumed at the delivery the store holds.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/kill_resume.bash"

kill_and_resume_autoplay 300 "${KILL_SEED:-11}"
kill_and_resume_autoplay 200 "${KILL_SEED:-12}" "2,play=quick,matches=3,overs=5"
echo ok
