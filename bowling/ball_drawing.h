#pragma once
// Showing and hiding the ball's pieces. Kept in its own file: the render and physics
// headers cannot meet in one source file, and the ball's other files need physics.
namespace engine {
class GameObject;
}

// Switches the object's own mesh renderer on or off; nothing for none.
void setObjectDrawn(engine::GameObject* object, bool drawn);
