# The kill-and-resume runs of resume_after_kill.sh and tournament_resume_after_kill.sh,
# 60 and 30 kills long, over several matches.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/kill_resume.bash"

kill_and_resume 60 "${KILL_SEED:-7}"
kill_and_resume 30 "${KILL_SEED:-8}" tournament
echo ok
