#pragma once
// GLSL ES 3.00 sources of the renderer's programs (the #version line is added by
// ShaderProgram). Attribute locations match Mesh::kPosition and the instance slots.
namespace engine::shader_sources {

// Lit and unlit surfaces; #define LIT for the lit variant.
extern const char* const kStandardVertex;
extern const char* const kStandardFragment;
// Depth only, into the sun's shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A full-screen triangle at the far plane; #define NIGHT for the starry sky.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

} // namespace engine::shader_sources
