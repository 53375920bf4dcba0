/*
 * Draws the 3D picture of a frame: a depth pass from the sun for shadows, then one pass per
 * camera, while adding up the draw statistics. Renderer::render gathers meshes, cameras and the
 * first enabled light from the world, fills the shadow maps, and hands the cameras in depth order
 * to drawCamera. The passes share one DrawList in Gpu: it is built for a pass, uploaded by
 * uploadStreams, then drawn batch by batch, so a pass must finish with it before the next build.
 * Gpu also holds the shader programs, the sun's values and a cache of the program and material in
 * use, which drawCamera resets. Still casters keep a depth map of their own, redrawn when the hash
 * of their state changes.
 */
#include "platform/render/renderer.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/shader_program.h"
#include "platform/render/shader_sources.h"
#include "platform/render/shadow_map.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// What the still casters' depth depends on: the map's view and every still caster, where
// it stands and whether it shows. A change draws their depth again.
std::uint64_t stillCastersKey(const SceneRenderers& scene, std::uint32_t layers, int size,
                              const glm::vec3& toSun, const RenderSettings& settings) {
    // The bytes are xored in and multiplied one after another, so the order of the fields and of
    // the renderers is part of the key.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
    };
    // The map's size, direction, centre and radius go in first: changing one of them changes the
    // view the kept depth was drawn with, even when no caster moved.
    mix(&size, sizeof size);
    mix(&toSun, sizeof toSun);
    mix(&settings.shadowCenter, sizeof settings.shadowCenter);
    mix(&settings.shadowRadius, sizeof settings.shadowRadius);
    for (const MeshRenderer* r : scene.meshes) {
        // Shifting 1u by a negative number or by more than 31 is undefined, so the range is tested
        // before the mask. A layer outside 0..31 does not count as still.
        if (r->gameObject().layer < 0 || r->gameObject().layer > 31 ||
            !(layers & (1u << r->gameObject().layer)))
            continue;
        const bool shows = r->enabled() && r->castShadows && r->mesh;
        const glm::mat4 at = r->transform().localToWorld();
        // The mesh is hashed by address: giving a renderer another mesh changes the key.
        const void* mesh = r->mesh.get();
        mix(&r, sizeof r);
        mix(&mesh, sizeof mesh);
        mix(&shows, sizeof shows);
        mix(&at, sizeof at);
    }
    for (const InstancedMeshRenderer* r : scene.instanced) {
        if (r->gameObject().layer < 0 || r->gameObject().layer > 31 ||
            !(layers & (1u << r->gameObject().layer)))
            continue;
        // Hiding a caster changes the key as removing it does, so its shadow leaves the kept map.
        const bool shows = r->enabled() && r->castShadows;
        const std::size_t count = r->count();
        mix(&r, sizeof r);
        mix(&shows, sizeof shows);
        mix(&count, sizeof count);
    }
    return h;
}

// One surface shader built with or without LIT, and the uniform locations looked up once so that
// drawing does no lookups by name. Both variants ask for the full set of names; the shadow and
// light values are sent only when `lit` is true.
struct StandardProgram {
    ShaderProgram program;
    bool lit;
    int viewProj, model, uvScaleOffset, shadowMatrix, shadowNormalOffset, stillShadowMatrix,
        stillShadowNormalOffset, stillShadowOn, color, emissive, cameraPos, fogParams, fogColor,
        toLight, lightColor, ambient, specular, shadowStrength;

    StandardProgram(const char* name, bool isLit)
        : program(name, shader_sources::kStandardVertex, shader_sources::kStandardFragment,
                  isLit ? "#define LIT\n" : ""),
          lit(isLit) {
        const ShaderProgram& p = program;
        viewProj = p.uniform("uViewProj");
        model = p.uniform("uModel");
        uvScaleOffset = p.uniform("uUvScaleOffset");
        shadowMatrix = p.uniform("uShadowMatrix");
        shadowNormalOffset = p.uniform("uShadowNormalOffset");
        stillShadowMatrix = p.uniform("uStillShadowMatrix");
        stillShadowNormalOffset = p.uniform("uStillShadowNormalOffset");
        stillShadowOn = p.uniform("uStillShadowOn");
        color = p.uniform("uColor");
        emissive = p.uniform("uEmissive");
        cameraPos = p.uniform("uCameraPos");
        fogParams = p.uniform("uFogParams");
        fogColor = p.uniform("uFogColor");
        toLight = p.uniform("uToLight");
        lightColor = p.uniform("uLightColor");
        ambient = p.uniform("uAmbient");
        specular = p.uniform("uSpecular");
        shadowStrength = p.uniform("uShadowStrength");
        // Sampler units are state of the program, so setting them once here is enough: 0 for the
        // material's texture, 1 for the moving casters' depth, 2 for the still casters'.
        // glUniform1i writes to the program in use, hence use() first.
        if (p.valid()) {
            p.use();
            glUniform1i(p.uniform("uTexture"), 0);
            glUniform1i(p.uniform("uShadowMap"), 1);
            glUniform1i(p.uniform("uStillShadowMap"), 2);
        }
    }
};

struct SkyProgram {
    ShaderProgram program;
    int invViewProj, cameraPos, toSun, sunColor, zenith, horizon, ground;

    SkyProgram(const char* name, const char* defines)
        : program(name, shader_sources::kSkyVertex, shader_sources::kSkyFragment, defines) {
        invViewProj = program.uniform("uInvViewProj");
        cameraPos = program.uniform("uCameraPos");
        toSun = program.uniform("uToSun");
        sunColor = program.uniform("uSunColor");
        zenith = program.uniform("uZenith");
        horizon = program.uniform("uHorizon");
        ground = program.uniform("uGround");
    }
};

// Members are initialised in the order they are declared, so `program` must stay above the
// locations that are looked up in it.
struct DepthProgram {
    ShaderProgram program{"shadow depth", shader_sources::kShadowVertex,
                          shader_sources::kShadowFragment};
    int lightViewProj = program.uniform("uLightViewProj");
    int model = program.uniform("uModel");
};

// Colours for the sky shader's gradient. The horizon is the one that gives way to the fog's colour
// when fog is on.
struct SkyColors {
    glm::vec3 zenith, horizon, ground;
};
constexpr SkyColors kDaySky{{0.17f, 0.38f, 0.74f}, {0.68f, 0.8f, 0.92f}, {0.42f, 0.46f, 0.42f}};
constexpr SkyColors kNightSky{
    {0.004f, 0.008f, 0.035f}, {0.05f, 0.08f, 0.17f}, {0.02f, 0.03f, 0.05f}};

// Where the sun (or the moon) sits when the scene has no light.
const glm::vec3 kDefaultToSun = glm::normalize(glm::vec3(0.35f, 0.6f, 0.7f));

// Points the per-instance attributes of the bound vertex array at the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call. A matrix takes four slots of 16 bytes,
// then come four colour bytes: at offset 160 the columns start at 160, 176, 192 and 208 and the
// colour at 224. InstancedMeshRenderer::kStride has to agree with this layout.
void setInstanceAttributes(std::size_t offset) {
    const auto stride = static_cast<GLsizei>(InstancedMeshRenderer::kStride);
    for (unsigned k = 0; k < 4; ++k) {
        const unsigned slot = Mesh::kInstanceModel + k;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset + 16 * k));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
    glEnableVertexAttribArray(Mesh::kInstanceColor);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(Mesh::kInstanceColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offset + 64));
    glVertexAttribDivisor(Mesh::kInstanceColor, 1);
}

} // namespace

struct Renderer::Gpu {
    StandardProgram lit{"lit surface", true};
    StandardProgram unlit{"unlit surface", false};
    DepthProgram depth;
    SkyProgram daySky{"day sky", ""};
    SkyProgram nightSky{"night sky", "#define NIGHT\n"};
    // The casters that move, drawn every frame (all casters when no layer is still).
    ShadowMap shadowMap;
    // The still casters' depth, drawn when `stillKey` changes and sampled beside the
    // moving casters' map.
    ShadowMap stillShadow;
    // Set only after the still casters were drawn, so a failed prepare() leaves the old key and
    // the next frame tries again.
    std::uint64_t stillKey = 0;
    bool stillShadowOn = false;
    TexturePtr white = Texture::solid(255, 255, 255);
    // One instance stream per pass of the frame: refilling a buffer that an earlier pass
    // still reads makes a software GL wait for that pass to finish drawing.
    std::vector<unsigned> streams;
    // The buffer of the pass being drawn, picked by uploadStreams and read by draw.
    unsigned stream = 0;
    // The same for the merged small pieces: per pass a vertex array over its own vertex
    // and index buffers.
    struct MergedStream {
        unsigned vao = 0, vertices = 0, indices = 0;
    };
    std::vector<MergedStream> mergedStreams;
    unsigned mergedVao = 0;
    DrawList list;
    SceneRenderers scene;
    std::vector<Camera*> cameras; // this frame's, in depth order

    // This frame's sun.
    glm::vec3 toSun = kDefaultToSun;
    // Colour times intensity; black when the scene has no enabled light.
    glm::vec3 sunColor{0.0f};
    float shadowStrength = 0.0f;
    glm::mat4 shadowMatrix{1.0f};
    float shadowNormalOffset = 0.0f;
    glm::mat4 stillShadowMatrix{1.0f};
    float stillShadowNormalOffset = 0.0f;

    // What the current camera pass has set.
    const StandardProgram* program = nullptr;
    // Compared by address only, which is why drawCamera clears it: a material edited between
    // frames keeps its address but needs its values sent again.
    const Material* material = nullptr;
    bool receiveShadows = true;
    // Index 0 is the lit program, 1 the unlit one.
    bool frameUniformsSet[2] = {false, false};

    ~Gpu() {
        // Deleting GL objects needs a current context, so nothing is deleted once it is gone.
        if (!SDL_GL_GetCurrentContext()) return;
        if (!streams.empty()) glDeleteBuffers(static_cast<GLsizei>(streams.size()), streams.data());
        for (const MergedStream& m : mergedStreams) {
            glDeleteVertexArrays(1, &m.vao);
            const GLuint buffers[2] = {m.vertices, m.indices};
            glDeleteBuffers(2, buffers);
        }
    }
    bool valid() const {
        return lit.program.valid() && unlit.program.valid() && depth.program.valid() &&
               daySky.program.valid() && nightSky.program.valid();
    }

    // The pass's instance data and merged pieces, from the list just built.
    void uploadStreams(std::size_t pass) {
        // Buffers are made the first time a pass number is reached and kept for later frames. Pass
        // 0 is the shadows and camera i uses i + 1, so two cameras need three.
        while (streams.size() <= pass) {
            GLuint id = 0;
            glGenBuffers(1, &id);
            streams.push_back(id);
        }
        stream = streams[pass];
        const std::vector<unsigned char>& bytes = list.instanceStream();
        glBindBuffer(GL_ARRAY_BUFFER, stream);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()),
                     bytes.empty() ? nullptr : bytes.data(), GL_STREAM_DRAW);

        const auto& vertices = list.mergedVertices();
        const auto& indices = list.mergedIndices();
        // Leaves `mergedVao` as it was, which does no harm to the pass: only a merged batch reads
        // it.
        if (indices.empty()) return;
        while (mergedStreams.size() <= pass) {
            MergedStream m;
            glGenVertexArrays(1, &m.vao);
            GLuint buffers[2] = {0, 0};
            glGenBuffers(2, buffers);
            m.vertices = buffers[0];
            m.indices = buffers[1];
            glBindVertexArray(m.vao);
            glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
            Mesh::setVertexLayout();
            // The index buffer binding is recorded in the vertex array, so it is made while the
            // array is bound, and the array is unbound before anything else can change it.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
            glBindVertexArray(0);
            mergedStreams.push_back(m);
        }
        const MergedStream& m = mergedStreams[pass];
        mergedVao = m.vao;
        // Binding the vertex array brings back its index buffer, which the second glBufferData
        // fills. GL_ARRAY_BUFFER is not part of that state and has to be bound by hand.
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(Mesh::PackedVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
        glBindVertexArray(0);
    }

    // Issues one batch and counts it. The program must already be in use and `modelUniform` must
    // be its own location, as glUniformMatrix4fv writes to the current program; uploadStreams must
    // have run for this pass.
    void draw(const DrawBatch& b, int modelUniform, RenderStats& stats) {
        if (b.merged) {
            // World-space vertices: no model matrix, no instance data (constant
            // attributes stand in for the disabled instance arrays).
            glBindVertexArray(mergedVao);
            static const glm::mat4 identity(1.0f);
            for (unsigned k = 0; k < 4; ++k)
                glVertexAttrib4fv(Mesh::kInstanceModel + k, &identity[k][0]);
            glVertexAttrib4f(Mesh::kInstanceColor, 1.0f, 1.0f, 1.0f, 1.0f);
            glUniformMatrix4fv(modelUniform, 1, GL_FALSE, &identity[0][0]);
            // The last argument is a byte offset into the index buffer: with 4-byte indices,
            // firstIndex 300 starts at byte 1200.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(b.firstIndex * sizeof(std::uint32_t)));
            ++stats.drawCalls;
            stats.triangles += static_cast<std::int64_t>(b.indexCount / 3);
            return;
        }
        b.mesh->bind();
        if (b.instanced) {
            // The result is not used: the call is relied on to leave the renderer's buffer bound
            // to GL_ARRAY_BUFFER, where setInstanceAttributes reads it from offset 0.
            b.instanced->instanceBuffer();
            setInstanceAttributes(0);
        } else {
            // Batches with the same mesh can start at different places in the pass's stream, so
            // the attribute pointers are set again for each draw.
            glBindBuffer(GL_ARRAY_BUFFER, stream);
            setInstanceAttributes(b.streamOffset);
        }
        glUniformMatrix4fv(modelUniform, 1, GL_FALSE, &b.model[0][0]);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(b.mesh->indexCount()),
                                GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
        stats.triangles += static_cast<std::int64_t>(b.mesh->triangleCount() * b.count);
    }
};

// Without a window there is no Gpu, ready() stays false and render() draws nothing. When a shader
// fails to build the Gpu is kept, but ready() is false all the same.
Renderer::Renderer(Engine& engine) : engine_(engine) {
    if (!engine.hasWindow()) return;
    gpu_ = std::make_unique<Gpu>();
    if (!gpu_->valid()) log::error("the 3D renderer is off: its shaders did not build");
}

// Defined below Gpu because destroying the owning pointer needs the complete type.
Renderer::~Renderer() = default;

bool Renderer::ready() const {
    return gpu_ && gpu_->valid();
}

// An unknown name keeps the current sky and returns false.
bool Renderer::setSky(std::string_view name) {
    const std::optional<SkyKind> sky = skyFromName(name);
    if (sky) settings_.sky = *sky;
    return sky.has_value();
}

void Renderer::render() {
    const auto started = std::chrono::steady_clock::now();
    // Cleared before the early return, so a frame that is not drawn reports zeros instead of the
    // last frame's numbers.
    stats_ = {};
    if (!ready() || !engine_.drawing()) return;
    Gpu& g = *gpu_;
    World& world = engine_.world;

    g.scene.meshes = world.findObjectsOfType<MeshRenderer>();
    g.scene.instanced = world.findObjectsOfType<InstancedMeshRenderer>();
    std::vector<Camera*>& cameras = g.cameras; // kept between frames: no allocation
    cameras.clear();
    for (Camera* c : world.findObjectsOfType<Camera>())
        // A camera that neither clears nor shows a layer only frames a GUI picture.
        if (c->enabled() && (c->cullingMask != 0 || c->clear != CameraClear::Nothing))
            cameras.push_back(c);
    // Lower depth is drawn first and ends up underneath. The stable sort keeps cameras of equal
    // depth in the order the world gave them, so they do not swap from frame to frame by sorting
    // alone.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A camera that clears the whole screen paints over every camera below it: those
    // are not drawn at all (the opening's two full-screen views, one over the other).
    for (std::size_t i = cameras.size(); i-- > 1;) {
        // Runs from the top camera down to index 1; index 0 has nothing below it to drop. With
        // three cameras where index 1 clears the whole screen, index 0 is erased and two are left.
        // An empty or single-camera list skips the loop.
        const Camera& c = *cameras[i];
        const PixelRect r = c.pixelRect(engine_.screenWidth(), engine_.screenHeight());
        const bool clears = c.clear == CameraClear::Sky || c.clear == CameraClear::SolidColor;
        if (clears && r.x <= 0 && r.y <= 0 && r.x + r.width >= engine_.screenWidth() &&
            r.y + r.height >= engine_.screenHeight()) {
            cameras.erase(cameras.begin(), cameras.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }

    Light* sun = nullptr;
    for (Light* l : world.findObjectsOfType<Light>())
        if (l->enabled()) {
            // Only the first enabled light counts; others have no effect on the picture.
            sun = l;
            break;
        }
    // Light::direction() is the way the light travels, so it is negated to point at the sun. The
    // default direction still feeds the sky when there is no light.
    g.toSun = sun ? -sun->direction() : kDefaultToSun;
    g.sunColor = sun ? sun->color * sun->intensity : glm::vec3(0.0f);
    // Gpu outlives the frame, so strength and the still flag are reset here; otherwise a light
    // switched off would leave its shadows on.
    g.shadowStrength = 0.0f;

    g.stillShadowOn = false;
    const std::uint32_t still = settings_.stillShadowLayers;
    // The moving casters' map covers only the play area when one is given: a smaller
    // map drawn each frame, as sharp as the still one or sharper.
    const bool ownMovingArea = still != 0 && settings_.movingShadowRadius > 0.0f;
    // At least 16 texels a side, whatever the settings say. As an example, 1024 texels for a
    // moving radius of 60 give about 17 per unit of radius, against about 9 for 2048 over 220.
    const int movingSize =
        std::max(16, ownMovingArea ? settings_.movingShadowMapSize : settings_.shadowMapSize);
    const float movingRadius =
        ownMovingArea ? settings_.movingShadowRadius : settings_.shadowRadius;
    // prepare() stands last so that the map is set up only when shadows are wanted. If it fails
    // the strength stays 0 and the frame goes on without shadows.
    if (!cameras.empty() && sun && sun->shadows && sun->shadowStrength > 0.0f &&
        g.shadowMap.prepare(movingSize, settings_.shadowCenter, movingRadius, g.toSun)) {
        g.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
        g.shadowMatrix = g.shadowMap.textureMatrix();
        // Measured in texels, so a coarser map gets a larger offset in world units.
        g.shadowNormalOffset = 1.5f * g.shadowMap.texelSize();
        // Stands in for a camera position, 1000 units from the centre toward the sun.
        const glm::vec3 eye = settings_.shadowCenter + g.toSun * 1000.0f;
        // Casters on the given layers into `map`, whose pass has begun.
        auto drawCasters = [&](const ShadowMap& map, std::uint32_t layers) {
            g.list.build(g.scene, Frustum(map.lightViewProjection()), eye, layers,
                         DrawList::Pass::Shadow);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glDisable(GL_CULL_FACE); // open meshes (stands, boards) cast from both sides
            glDisable(GL_BLEND);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pushes the stored depth back, more on slopes, so that a surface does not shadow
            // itself through rounding. It is switched off after the casters to keep it out of the
            // camera passes.
            glPolygonOffset(1.5f, 3.0f);
            g.depth.program.use();
            glUniformMatrix4fv(g.depth.lightViewProj, 1, GL_FALSE,
                               &map.lightViewProjection()[0][0]);
            // Both shadow passes use stream 0, so the second refills what the first one drew from.
            g.uploadStreams(0);
            for (const DrawBatch& b : g.list.opaque())
                g.draw(b, g.depth.model, stats_);
            glDisable(GL_POLYGON_OFFSET_FILL);
        };
        if (still != 0) {
            const int stillSize = std::max(16, settings_.shadowMapSize);
            const std::uint64_t key =
                stillCastersKey(g.scene, still, stillSize, g.toSun, settings_);
            bool ready = key == g.stillKey;
            // Reached only when the key differs: while the still casters and the map's view stay
            // the same, the depth of an earlier frame is used as it is.
            if (!ready && g.stillShadow.prepare(stillSize, settings_.shadowCenter,
                                                settings_.shadowRadius, g.toSun)) {
                g.stillShadow.beginPass();
                drawCasters(g.stillShadow, still);
                g.stillKey = key;
                ready = true;
            }
            if (ready) {
                g.stillShadowOn = true;
                g.stillShadowMatrix = g.stillShadow.textureMatrix();
                g.stillShadowNormalOffset = 1.5f * g.stillShadow.texelSize();
            }
            g.shadowMap.beginPass();
            // The complement keeps a still layer out of the moving map: with still layers 0x20 the
            // mask is 0xffffffdf.
            drawCasters(g.shadowMap, ~still);
        } else {
            g.shadowMap.beginPass();
            drawCasters(g.shadowMap, 0xffffffffu);
        }
        // Copied before the first camera draws, while the count holds shadow draws only. drawCalls
        // goes on from there and includes them.
        stats_.shadowDrawCalls = stats_.drawCalls;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else if (g.shadowMap.size() == 0) {
        // The lit shader still samples a depth texture; give it a tiny unused one.
        g.shadowMap.prepare(16, glm::vec3(0.0f), 1.0f, kDefaultToSun);
    }

    // Pass 0 belongs to the shadows, so cameras start at 1.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        drawCamera(*cameras[i], i + 1);

    // Leave GL as the GUI expects it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, engine_.screenWidth(), engine_.screenHeight());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);

    // Counts the cameras left after the covered ones were dropped.
    stats_.cameras = static_cast<int>(cameras.size());
    // Time spent on the CPU up to here; the GPU may still be working on the commands.
    stats_.cpuMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
}

// Draws one camera into its rectangle of the screen: clear, opaque batches, sky, then transparent
// batches. It relies on render() having gathered the scene and set this frame's sun and shadow
// values.
void Renderer::drawCamera(Camera& camera, std::size_t pass) {
    Gpu& g = *gpu_;
    const PixelRect r = camera.pixelRect(engine_.screenWidth(), engine_.screenHeight());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(r.x, r.y, r.width, r.height);
    glScissor(r.x, r.y, r.width, r.height); // clears would otherwise reach the whole screen
    glEnable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
    case CameraClear::Sky:
    case CameraClear::SolidColor: {
        const glm::vec4 c = camera.background;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClear::DepthOnly:
        // Keeps the colours of the cameras below, while nothing of theirs can hide what this one
        // draws.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::Nothing:
        break;
    }

    const glm::mat4 viewProj = camera.viewProjection();
    const glm::vec3 eye = camera.transform().position();
    // Pixels per world unit one unit away: what decides when a piece is far enough to
    // draw coarser.
    const float pixelsPerUnit =
        camera.orthographic ? 0.0f
                            : static_cast<float>(r.height) /
                                  (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    // For a view 720 pixels high with a 60 degree field of view, pixelsPerUnit is 720 / (2 * tan
    // 30°), about 624, so one unit at distance 100 spans about 6 pixels. An orthographic camera
    // passes 0, as size there does not change with distance.
    g.list.build(g.scene, Frustum(viewProj), eye, camera.cullingMask, DrawList::Pass::Camera,
                 pixelsPerUnit);
    // Summed over the cameras, so an object seen by two of them counts twice. The shadow lists are
    // not included.
    stats_.visible += g.list.visible();
    stats_.culled += g.list.culled();
    g.uploadStreams(pass);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW); // the mirrored view turns the world's winding around
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Units 1 and 2 match the samplers set in StandardProgram. They are bound once per camera,
    // since materials bind their texture to unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, g.shadowMap.depthTexture());
    glActiveTexture(GL_TEXTURE2);
    // Unused (and never sampled) without still casters, but a compare sampler needs a
    // depth texture bound.
    glBindTexture(GL_TEXTURE_2D,
                  g.stillShadowOn ? g.stillShadow.depthTexture() : g.shadowMap.depthTexture());

    // The shadow pass or the previous camera's sky may have left another program in use, and the
    // view matrix differs per camera. Without this reset a camera could draw with the matrices of
    // the one before.
    g.program = nullptr;
    g.material = nullptr;
    g.frameUniformsSet[0] = g.frameUniformsSet[1] = false;
    const Fog& fog = settings_.fog;
    // Start, one over the fog's length, density and mode. The defaults 200 and 1200 give 1 / 1000
    // = 0.001; the floor of 1e-3 avoids dividing by zero when end is not beyond start.
    const glm::vec4 fogParams(fog.start, 1.0f / std::max(1e-3f, fog.end - fog.start), fog.density,
                              static_cast<float>(fog.mode));

    // Sends only what changed, in three steps: the program, the camera's values once per program,
    // then the material. It must run before draw(), which takes the model location from g.program.
    auto useMaterial = [&](const Material& m, bool receiveShadows) {
        const StandardProgram& p = m.lit ? g.lit : g.unlit;
        if (g.program != &p) {
            p.program.use();
            g.program = &p;
            // Uniforms belong to a program, so after a switch the material has to be sent again
            // even if it is the same one.
            g.material = nullptr;
            bool& set = g.frameUniformsSet[p.lit ? 0 : 1];
            if (!set) {
                set = true;
                glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
                glUniform3fv(p.cameraPos, 1, &eye[0]);
                glUniform3fv(p.fogColor, 1, &fog.color[0]);
                if (p.lit) {
                    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &g.shadowMatrix[0][0]);
                    glUniform1f(p.shadowNormalOffset, g.shadowNormalOffset);
                    glUniformMatrix4fv(p.stillShadowMatrix, 1, GL_FALSE,
                                       &g.stillShadowMatrix[0][0]);
                    glUniform1f(p.stillShadowNormalOffset, g.stillShadowNormalOffset);
                    glUniform1i(p.stillShadowOn, g.stillShadowOn ? 1 : 0);
                    glUniform3fv(p.toLight, 1, &g.toSun[0]);
                    glUniform3fv(p.lightColor, 1, &g.sunColor[0]);
                    glUniform3fv(p.ambient, 1, &settings_.ambient[0]);
                }
            }
        }
        if (g.material == &m && g.receiveShadows == receiveShadows) return;
        g.material = &m;
        g.receiveShadows = receiveShadows;
        glUniform4fv(p.color, 1, &m.color[0]);
        const glm::vec4 uv(m.textureScale, m.textureOffset);
        glUniform4fv(p.uvScaleOffset, 1, &uv[0]);
        glUniform3fv(p.emissive, 1, &m.emissive[0]);
        // The fourth value is the mode and 0 is FogMode::Off, so one material can opt out of the
        // scene's fog.
        const glm::vec4 noFog(fogParams.x, fogParams.y, fogParams.z, 0.0f);
        glUniform4fv(p.fogParams, 1, m.fog ? &fogParams[0] : &noFog[0]);
        if (p.lit) {
            glUniform2f(p.specular, m.specular, std::max(1.0f, m.shininess));
            // A surface that takes no shadows uses the same program with strength 0, so no extra
            // shader is needed.
            glUniform1f(p.shadowStrength, receiveShadows ? g.shadowStrength : 0.0f);
        }
        (m.texture ? m.texture : g.white)->bind(0);
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        // Takes effect only while GL_BLEND is on, in the transparent part. Additive keeps the full
        // background: 0.8 at alpha 0.5 over 0.5 gives 0.9, where normal blending gives 0.65.
        if (m.blend == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    };

    for (const DrawBatch& b : g.list.opaque()) {
        useMaterial(*b.material, b.receiveShadows);
        glFrontFace(b.mirrored ? GL_CCW : GL_CW); // a negative scale flips the winding again
        g.draw(b, g.program->model, stats_);
    }

    // Drawn after the opaque batches with the depth test still on, so pixels they cover can be
    // rejected instead of painted twice.
    if (camera.clear == CameraClear::Sky) {
        const bool night = settings_.sky == SkyKind::StarryNight;
        const SkyProgram& sky = night ? g.nightSky : g.daySky;
        const SkyColors& colors = night ? kNightSky : kDaySky;
        // Fog fades things into the horizon's colour, so the horizon takes the fog's.
        const glm::vec3 horizon = fog.mode != FogMode::Off ? fog.color : colors.horizon;
        const glm::vec3 sunColor =
            night ? glm::vec3(0.8f, 0.85f, 1.0f) : glm::vec3(1.0f, 0.9f, 0.7f);
        const glm::mat4 inverse = glm::inverse(viewProj);
        sky.program.use();
        // The sky's program is now in use, so the next useMaterial must switch back. The lit and
        // unlit programs keep their camera values, which is why frameUniformsSet is left alone.
        g.program = nullptr;
        glUniformMatrix4fv(sky.invViewProj, 1, GL_FALSE, &inverse[0][0]);
        glUniform3fv(sky.cameraPos, 1, &eye[0]);
        glUniform3fv(sky.toSun, 1, &g.toSun[0]);
        glUniform3fv(sky.sunColor, 1, &sunColor[0]);
        glUniform3fv(sky.zenith, 1, &colors.zenith[0]);
        glUniform3fv(sky.horizon, 1, &horizon[0]);
        glUniform3fv(sky.ground, 1, &colors.ground[0]);
        // The sky writes no depth, so it cannot hide the transparent batches that follow.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        ++stats_.drawCalls;
        ++stats_.triangles;
    }

    // These come last, as blending needs the finished background. Opaque depth still hides them,
    // but they write none themselves, so one transparent surface does not cut out another. They
    // are drawn in the list's order; nothing is sorted here.
    if (!g.list.transparent().empty()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        g.material = nullptr;
        for (const DrawBatch& b : g.list.transparent()) {
            useMaterial(*b.material, b.receiveShadows);
            glFrontFace(b.mirrored ? GL_CCW : GL_CW);
            g.draw(b, g.program->model, stats_);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

} // namespace engine
