#pragma once
// A backend that draws nothing and records what it was asked, for tests of
// the vertex list and for benchmarks of the engine side of a frame.
#include <optional>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class RecordingBackend : public RenderBackend {
public:
    struct Call {
        BackendTextureId texture;
        BlendMode blend;
        std::optional<PixelRect> clip;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        BackendTextureId target = 0;  // the target texture drawn into, 0 for the window
        int writesBefore = 0;         // uploads and region updates before this call
    };

    RecordingBackend(int width = 640, int height = 960) : _width(width), _height(height) {}

    // Off by default so that benchmarks measure the engine, not the copies.
    void setKeepVertices(bool keep) { _keep = keep; }
    void resize(int width, int height) {
        _width = width;
        _height = height;
    }

    BackendTextureId createTexture(const Image&, Sampling, PixelFormat) override {
        return ++_textures;
    }
    // Uploads so far (a changed texture is uploaded again).
    int texturesCreated() const { return static_cast<int>(_textures); }
    void setSampling(BackendTextureId, Sampling) override {}
    void destroyTexture(BackendTextureId) override {}
    bool updateTexture(BackendTextureId, int, int, const Image&) override {
        if (_regionUpdates) ++_regionsUpdated;
        return _regionUpdates;
    }
    // Whether it updates regions of a texture (on by default).
    void setRegionUpdates(bool on) { _regionUpdates = on; }
    int regionsUpdated() const { return _regionsUpdated; }
    int outputWidth() const override { return _width; }
    int outputHeight() const override { return _height; }
    void beginFrame(std::uint8_t, std::uint8_t, std::uint8_t) override { calls.clear(); }
    void setClip(const PixelRect* clip) override {
        _clip = clip ? std::optional(*clip) : std::nullopt;
    }
    void drawTriangles(BackendTextureId texture, BlendMode blend, const RenderVertex* v,
                       int vertexCount, const int* idx, int indexCount) override {
        Call call{texture, blend, _clip, {}, {}, _target, static_cast<int>(_textures) + _regionsUpdated};
        if (_keep) {
            call.vertices.assign(v, v + vertexCount);
            call.indices.assign(idx, idx + indexCount);
        }
        calls.push_back(std::move(call));
    }
    void endFrame() override {}
    BackendTextureId createTargetTexture(int, int) override {
        if (!_targets) return 0;
        ++_targetsCreated;
        return ++_textures;
    }
    void setRenderTarget(BackendTextureId target) override {
        _target = target;
        _clip.reset();
    }
    // Whether it offers target textures (on by default).
    void setTargets(bool on) { _targets = on; }
    int targetsCreated() const { return _targetsCreated; }
    // Whether it claims to fill triangles by pixel centres (off by default).
    void setFillsByPixelCentres(bool on) { _byCentres = on; }
    bool fillsByPixelCentres() const override { return _byCentres; }
    std::optional<Image> readPixels() override { return std::nullopt; }

    std::vector<Call> calls;  // of the current frame

private:
    int _width, _height;
    bool _keep = false;
    BackendTextureId _textures = 0;
    std::optional<PixelRect> _clip;
    bool _targets = true;
    bool _byCentres = false;
    bool _regionUpdates = true;
    int _regionsUpdated = 0;
    int _targetsCreated = 0;
    BackendTextureId _target = 0;
};

}  // namespace engine
