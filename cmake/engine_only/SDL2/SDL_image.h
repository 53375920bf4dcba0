// Stands in front of the system header of the same name for the game folders.
#error "only platform/ includes SDL: reach it through the engine's own types"
