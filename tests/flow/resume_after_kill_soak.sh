# The kill-and-resume run of resume_after_kill.sh, 60 kills long, over several matches.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/kill_resume.bash"

kill_and_resume 60 "${KILL_SEED:-7}"
echo ok
