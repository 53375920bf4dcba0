# Autoplayed bat-and-ball quick matches killed with SIGKILL at a few random frames: the
# store opens after every kill, holds the score of the last settled delivery, and the
# restart offers that match back and resumes it there.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/kill_resume.bash"

kill_and_resume_autoplay 6 "${KILL_SEED:-3}"
echo ok
