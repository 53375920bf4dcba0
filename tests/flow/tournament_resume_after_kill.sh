# A tournament's first match killed with SIGKILL at a few random frames: each restart
# offers the tournament match back at the last settled delivery and YES resumes it there.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/kill_resume.bash"

kill_and_resume 4 "${KILL_SEED:-2}" tournament
echo ok
