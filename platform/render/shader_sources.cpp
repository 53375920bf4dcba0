/*
 * Holds the GLSL bodies for three kinds of drawing: surfaces, shadow casters and the sky. Casters
 * are first drawn depth-only from the sun, and the surface shader then compares its own points
 * with that depth to decide how much sunlight arrives. The surface and shadow vertex shaders share
 * attribute slots and the order of the model matrices, so a change to either in one belongs in the
 * other. LIT and NIGHT select variants at compile time.
 */
#include "platform/render/shader_sources.h"

namespace engine::shader_sources {

// A mat4 attribute takes four slots, so iModel fills 4 to 7 and iColor starts at 8. For the
// normal, a scale of 2 along x gives a column of length 2 and a factor of 1/4, so x is multiplied
// by 2 * 1/4 = 1/2, the inverse scale; a zero scale on an axis would divide by zero. Shadow
// lookups start slightly off the surface along the normal, which keeps a surface from shadowing
// itself. They drop w without dividing, which holds for orthographic matrices such as
// ShadowMap::textureMatrix() returns.
const char* const kStandardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;

uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uUvScaleOffset;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform mat4 uStillShadowMatrix;
uniform float uStillShadowNormalOffset;

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadowPos;
out vec3 vStillShadowPos;

void main() {
    mat4 model = uModel * iModel;
    vec4 world = model * vec4(aPosition, 1.0);
    // Transforms are rotation and scale: dividing by the squared scale per axis gives
    // the inverse transpose without inverting a matrix per vertex.
    mat3 m = mat3(model);
    vec3 invScale2 = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal * invScale2);
    vWorldPos = world.xyz;
    vec2 st = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    vUv = vec2(st.x, 1.0 - st.y); // images are stored from the top row
    vColor = aColor * iColor;
    vec3 n = normalize(vNormal);
    vShadowPos = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
    vStillShadowPos =
        (uStillShadowMatrix * vec4(world.xyz + n * uStillShadowNormalOffset, 1.0)).xyz;
    gl_Position = uViewProj * world;
}
)";

// Light comes first, then emission, then fog, so fog also hides glowing surfaces; alpha is left
// alone. Points outside a shadow map count as sunlit, and taking the minimum of the two maps keeps
// overlapping shadows from darkening twice. Ambient runs from its full value on upward faces to
// half on downward ones. With linear fog from 50 to 150, y is 0.01, so a distance of 100 gives
// (100 - 50) * 0.01 = 0.5. In the exponential mode, density times distance of 1 gives 1 - exp(-1),
// about 0.63.
const char* const kStandardFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadowPos;
in vec3 vStillShadowPos;

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec3 uCameraPos;
uniform vec4 uFogParams; // start, 1 / (end - start), density, mode (0 off, 1 linear, 2 exp)
uniform vec3 uFogColor;
#ifdef LIT
uniform sampler2DShadow uShadowMap;
uniform sampler2DShadow uStillShadowMap;
uniform bool uStillShadowOn; // the still casters' kept map, beside the moving casters' one
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uSpecular; // strength, shininess
uniform float uShadowStrength;
#endif

out vec4 fragColor;

#ifdef LIT
bool inMap(vec3 p) {
    return p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0;
}

float sunVisibility() {
    // Linear filtering on a compare sampler blends four depth tests: 2x2 PCF in one tap.
    float seen = inMap(vShadowPos) ? texture(uShadowMap, vShadowPos) : 1.0;
    if (uStillShadowOn && inMap(vStillShadowPos))
        seen = min(seen, texture(uStillShadowMap, vStillShadowPos));
    return seen;
}
#endif

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    float lit = 1.0;
    if (uShadowStrength > 0.0 && diffuse > 0.0) lit = mix(1.0, sunVisibility(), uShadowStrength);
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    vec3 halfway = normalize(uToLight + toEye);
    float highlight = diffuse > 0.0 ? uSpecular.x * pow(max(dot(n, halfway), 0.0), uSpecular.y) : 0.0;
    // Sky light from above, a little less bounced up from the grass.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    rgb = base.rgb * (ambient + uLightColor * (diffuse * lit)) + uLightColor * (highlight * lit);
#endif
    rgb += uEmissive;
    if (uFogParams.w > 0.5) {
        float dist = length(vWorldPos - uCameraPos);
        float f = uFogParams.w < 1.5 ? clamp((dist - uFogParams.x) * uFogParams.y, 0.0, 1.0)
                                     : 1.0 - exp(-(uFogParams.z * dist) * (uFogParams.z * dist));
        rgb = mix(rgb, uFogColor, f);
    }
    fragColor = vec4(rgb, base.a);
}
)";

// The model product must match kStandardVertex, or shadows would drift away from the objects that
// cast them.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uLightViewProj;
uniform mat4 uModel;
void main() {
    gl_Position = uLightViewProj * (uModel * iModel * vec4(aPosition, 1.0));
}
)";

// Main is empty because the rasteriser writes depth by itself, but a GLSL ES program still needs a
// fragment stage to link.
const char* const kShadowFragment = R"(
precision mediump float;
void main() {}
)";

// The corners come from gl_VertexID, so no vertex attributes are read: ids 0, 1 and 2 give
// (-1,-1), (3,-1) and (-1,3), which cover the whole -1..1 square. Depth ends at exactly 1.0, so
// over a buffer cleared to 1 the depth test must accept equal values.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle covering the screen, on the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is unprojected to the far plane to get its view direction d, and uToSun must be unit
// length for the dot product to be a cosine. Below the horizon the ground colour is complete at up
// = -1/6. A star cell needs a hash above 0.975, and its brightness grows from 0 to 1 over that
// range: 0.9875 gives 0.5. By day, the 0.12 added to up keeps the cloud plane's division finite at
// the horizon, and the three noise weights sum to 1, so the smoothstep limits stay meaningful.
const char* const kSkyFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;

float hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float hash2(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash2(i), hash2(i + vec2(1.0, 0.0)), f.x),
               mix(hash2(i + vec2(0.0, 1.0)), hash2(i + vec2(1.0, 1.0)), f.x), f.y);
}

void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(far.xyz / far.w - uCameraPos);
    float up = d.y;
    vec3 col = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.5))
                         : mix(uHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
    float s = max(dot(d, uToSun), 0.0);
#ifdef NIGHT
    // Stars: a few cells of a 3D grid through the sky sphere hold one point each.
    vec3 p = d * 240.0;
    vec3 cell = floor(p);
    float h = hash(cell);
    if (h > 0.975 && up > 0.0) {
        vec3 offset = vec3(hash(cell + 11.0), hash(cell + 23.0), hash(cell + 37.0)) - 0.5;
        float dist = length(fract(p) - 0.5 - offset * 0.5);
        float brightness = (h - 0.975) * 40.0;
        col += vec3(0.85, 0.9, 1.0) * smoothstep(0.25, 0.0, dist) * brightness *
               smoothstep(0.0, 0.2, up);
    }
    // The moon and its halo.
    col += uSunColor * (pow(s, 60.0) * 0.12 + smoothstep(0.99965, 0.9998, s) * 0.9);
#else
    // Soft clouds on a plane above the ground, fading toward the horizon.
    if (up > 0.0) {
        vec2 q = d.xz / (up + 0.12) * 1.6;
        float c = noise(q) * 0.55 + noise(q * 2.3 + 7.1) * 0.3 + noise(q * 5.1 + 3.7) * 0.15;
        c = smoothstep(0.55, 0.85, c) * smoothstep(0.0, 0.25, up);
        col = mix(col, vec3(0.97, 0.97, 0.99), c * 0.75);
    }
    col += uSunColor * (pow(s, 6.0) * 0.15 + pow(s, 180.0) * 0.45);
    col += vec3(1.0, 0.97, 0.9) * smoothstep(0.9993, 0.9996, s);
#endif
    fragColor = vec4(col, 1.0);
}
)";

} // namespace engine::shader_sources
