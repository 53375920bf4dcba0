# The monkey's long run: 50,000 seeded random touches, drags, swipes, back and key
# presses on each seed, across the menus, matches, tournaments and restarts, with no
# crash, no sanitizer report and no stall (tests/flow/lib/monkey.py).
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/monkey.bash"

monkey 50000 $(soak_seeds ${MONKEY_SEEDS:-1 2 3})
echo ok
