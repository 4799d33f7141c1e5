#pragma once
// What a camera needs of a texture it renders into: its size in pixels. Render textures implement it;
// a camera's pixel rect is then taken from the texture instead of the screen.

namespace engine {

class IRenderTarget {
public:
    virtual ~IRenderTarget() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace engine
