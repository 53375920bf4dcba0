# A bowl-only quick match killed with SIGKILL at a few random frames: each restart offers
# it back with the score of the last settled delivery, which is what the store holds, and
# YES resumes it there.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/kill_resume.bash"

kill_and_resume 4 "${KILL_SEED:-1}"
echo ok
