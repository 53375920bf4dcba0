#pragma once
// The 3D renderer: each frame it draws the sun's shadow map, then every enabled camera in
// ascending depth order into its viewport (opaque, then the sky, then transparent back to
// front). The GUI draws over the result. Without a window it draws nothing.
#include "platform/app/engine.h"
#include "platform/render/render_settings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class Camera;

struct RenderStats {
    int drawCalls = 0; // every call, shadow pass and sky included
    int shadowDrawCalls = 0;
    std::int64_t triangles = 0;
    int cameras = 0;
    int visible = 0;    // renderers drawn, summed over cameras
    int culled = 0;     // renderers outside a camera's view, summed over cameras
    double cpuMs = 0.0; // time spent in render() on this thread
};

class Renderer : public EngineSystem {
  public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    void render() override;

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }
    void setSky(SkyKind sky) { settings_.sky = sky; }
    // A sky by the name the scene data uses; false (and no change) for an unknown name.
    bool setSky(std::string_view name);

    // The last frame's figures.
    const RenderStats& stats() const { return stats_; }
    bool drewThisFrame() const override { return stats_.cameras > 0; }
    // The programs compiled (false without a window, or after a shader error).
    bool ready() const;

  private:
    struct Gpu;
    // `pass` picks the instance buffer (0 is the shadow pass's).
    void drawCamera(Camera& camera, std::size_t pass);

    Engine& engine_;
    RenderSettings settings_;
    RenderStats stats_;
    std::unique_ptr<Gpu> gpu_;
};

} // namespace engine
