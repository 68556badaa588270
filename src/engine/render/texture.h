// Textures: pictures for drawing, kept in memory so that they can be read back and uploaded again,
// and render targets that cameras draw into. A picture read from a PNG file keeps the file's bytes
// instead of its pixels: it decodes them when it is uploaded or read, and lets them go again once it
// is on the GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/render/image.h"

namespace Braxo {

enum class FilterMode : uint8_t { Point, Bilinear };
BRAXO_ENUM(FilterMode, Point, Bilinear)
enum class WrapMode : uint8_t { Repeat, Clamp };
BRAXO_ENUM(WrapMode, Repeat, Clamp)

// Texture coordinates run from (0, 0) at the picture's bottom left to (1, 1) at its top right.
class Texture : public Object {
    BRAXO_OBJECT(Texture, Object)
  public:
    Texture() = default;
    ~Texture() override;

    // From the bytes of a PNG file; none, with a reason, when they are not one.
    static std::shared_ptr<Texture> fromPng(std::span<const uint8_t> bytes, std::string& error);
    static std::shared_ptr<Texture> fromImage(Image image);
    // A picture of one colour.
    static std::shared_ptr<Texture> create(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // Shared one-pixel textures that stand in for a missing texture.
    static Texture& white();
    static Texture& black();

    int width() const { return m_Image.width; }
    int height() const { return m_Image.height; }

    void setFilter(FilterMode filter);
    void setWrap(WrapMode wrap);

    // The pixels, rows from the top.
    const Image& image() const;
    // The pixel at (x, y) counted from the bottom left, clamped to the picture.
    Color32 pixel(int x, int y) const;
    // Replaces a block of pixels whose top-left corner is (x, y) counted from the top left; the parts
    // outside the picture are dropped.
    void setPixels(int x, int y, const Image& block);
    // Replaces the whole picture (it may change size).
    void setImage(Image image);

    // Engine-internal: the GL texture, uploaded or refreshed when needed; 0 without a GL context.
    virtual uint32_t glTexture() const;

    static void describe(Type<Texture>&) {}

  protected:
    void release() const;
    // Decodes the PNG bytes again when the pixels were let go.
    void keepPixels() const;

    // Only the pixels of a picture with PNG bytes may be let go (and are, once they are uploaded).
    mutable Image m_Image;
    std::shared_ptr<const std::vector<uint8_t>> m_Png;
    FilterMode m_Filter = FilterMode::Bilinear;
    WrapMode m_Wrap = WrapMode::Clamp;
    mutable uint32_t m_Name = 0;
    mutable uint32_t m_Generation = 0;
    mutable bool m_PixelsDirty = true;
    mutable bool m_SamplingDirty = true;
    mutable int m_UploadedWidth = 0, m_UploadedHeight = 0;
    // The rows (from the top) changed since the last upload; empty when none.
    mutable int m_DirtyTop = 0, m_DirtyBottom = 0;
};

// A texture that cameras draw into, with its own depth buffer. Its pixels live on the GPU; read them
// back with readPixels.
class RenderTexture final : public Texture {
    BRAXO_OBJECT(RenderTexture, Texture)
  public:
    RenderTexture() = default;
    ~RenderTexture() override;

    // With `samples` above 1 it draws multisampled (smooth edges) and resolves before it is read or
    // drawn with; the GPU's limit caps the count.
    static std::shared_ptr<RenderTexture> create(int width, int height, int samples = 1);
    void resize(int width, int height);

    uint32_t glTexture() const override;
    // Engine-internal: the framebuffer to draw into; 0 without a GL context. Asking for it counts as
    // drawing into it.
    uint32_t glFramebuffer() const;
    // Engine-internal: the framebuffer holding the texture, with what was drawn resolved into it.
    uint32_t glResolvedFramebuffer() const;
    // The drawn pixels, rows from the top; empty without a GL context.
    Image readPixels() const;

    static void describe(Type<RenderTexture>&) {}

  private:
    void releaseTarget() const;
    void resolve() const;
    int m_Samples = 1;
    mutable uint32_t m_Framebuffer = 0;  // holds the texture
    mutable uint32_t m_Depth = 0;
    mutable uint32_t m_MultiFramebuffer = 0;
    mutable uint32_t m_MultiColor = 0;
    mutable uint32_t m_MultiDepth = 0;
    mutable bool m_NeedsResolve = false;
};

// Reads a block of the framebuffer that is bound now (the screen unless a target is), rows from the
// top. Empty without a GL context.
Image readFramebuffer(int x, int y, int width, int height);

}  // namespace Braxo
