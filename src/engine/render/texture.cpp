/*
 * Keeps pictures in memory with the top row first, sends them to GL on demand, and gives render
 * targets the GL storage they draw into. Changing a picture touches only memory and marks what is
 * out of date; the upload waits for glTexture, which is why const methods change mutable state. GL
 * names are kept with the context generation they were made in, so that names from an earlier
 * context can be dropped and made again. A multisampled target is drawn in one framebuffer, and
 * resolve copies it into the texture's own before it is sampled or read.
 */
#include "engine/render/texture.h"
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/render/gpu.h"

namespace Braxo {

namespace {
// Sends rows top to bottom - 1 (counted from the top) to the bound texture. GL wants the bottom row
// first and our pictures keep the top row first, so the rows go up turned over, a band at a time
// through a small buffer rather than through a second copy of the whole picture.
void uploadRows(const Image& image, int top, int bottom) {
    constexpr size_t kBandBytes = 256 * 1024;
    const size_t stride = size_t(image.width) * 4;
    // At least one row, even when a row is larger than the band. A picture 1000 pixels wide has
    // rows of 4000 bytes, so 262144 / 4000 gives 65 rows a band.
    const int bandRows = std::max(1, int(kBandBytes / stride));
    std::vector<uint8_t> band(stride * size_t(std::min(bandRows, bottom - top)));
    // Bands run from the bottom of the range upwards. With 100 rows of that width the first band
    // takes rows 35 to 99 and lands at GL row 0 (100 - 100); the second takes rows 0 to 34 and
    // lands at GL row 65 (100 - 35).
    for (int end = bottom; end > top; end -= bandRows) {
        const int start = std::max(top, end - bandRows);
        for (int y = start; y < end; ++y)
            std::memcpy(band.data() + size_t(end - 1 - y) * stride, image.row(y), stride);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image.height - end, image.width, end - start, GL_RGBA,
                        GL_UNSIGNED_BYTE, band.data());
    }
}
}  // namespace

Texture::~Texture() {
    release();
}

void Texture::release() const {
    detail::deleteTextureName(m_Name, m_Generation);
    m_Name = 0;
}

std::shared_ptr<Texture> Texture::fromPng(std::span<const uint8_t> bytes, std::string& error) {
    auto image = decodePng(bytes, error);
    if (!image) return nullptr;
    // Read once to know that it is a picture and how large; the pixels come back when they are needed.
    auto texture = makeObject<Texture>();
    texture->m_Image.width = image->width;
    texture->m_Image.height = image->height;
    // Copies the bytes, as the span only borrows the caller's memory.
    texture->m_Png = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    return texture;
}

// Does nothing when the pixels are here or there are no PNG bytes to take them from. A failed
// decode leaves the pixels empty, so pixel, setPixels and glTexture test for that afterwards.
void Texture::keepPixels() const {
    if (!m_Png || !m_Image.pixels.empty() || m_Image.empty()) return;
    std::string error;
    if (auto image = decodePng(*m_Png, error)) m_Image.pixels = std::move(image->pixels);
}

// Pixels decoded here for a PNG picture stay in memory until the next full upload.
const Image& Texture::image() const {
    keepPixels();
    return m_Image;
}

std::shared_ptr<Texture> Texture::fromImage(Image image) {
    auto texture = makeObject<Texture>();
    texture->setImage(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::create(int width, int height, Color32 fill) {
    Image image(std::max(width, 1), std::max(height, 1));
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = fill.r;
        image.pixels[i + 1] = fill.g;
        image.pixels[i + 2] = fill.b;
        image.pixels[i + 3] = fill.a;
    }
    return fromImage(std::move(image));
}

// Made on first use and kept to the end of the program; all callers share one object, so a change
// to it shows everywhere.
Texture& Texture::white() {
    static std::shared_ptr<Texture> texture = [] {
        auto t = create(1, 1, Color32(255, 255, 255, 255));
        t->setName("white");
        return t;
    }();
    return *texture;
}

Texture& Texture::black() {
    static std::shared_ptr<Texture> texture = [] {
        auto t = create(1, 1, Color32(0, 0, 0, 255));
        t->setName("black");
        return t;
    }();
    return *texture;
}

void Texture::setFilter(FilterMode filter) {
    m_Filter = filter;
    m_SamplingDirty = true;
}

void Texture::setWrap(WrapMode wrap) {
    m_Wrap = wrap;
    m_SamplingDirty = true;
}

Color32 Texture::pixel(int x, int y) const {
    keepPixels();
    if (m_Image.empty() || m_Image.pixels.empty()) return {};
    x = std::clamp(x, 0, m_Image.width - 1);
    y = std::clamp(y, 0, m_Image.height - 1);
    // y counts from the bottom but rows are stored from the top: in a picture 10 high, y = 0 reads
    // row 9.
    const uint8_t* p = m_Image.at(x, m_Image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixels(int x, int y, const Image& block) {
    // Changed pixels are the picture now: the PNG bytes no longer hold it.
    keepPixels();
    m_Png.reset();
    if (m_Image.pixels.empty()) return;
    // Clips the block to the picture. A block 5 wide at x = -2 covers columns 0 to 2, and copying
    // starts at its own column 2 (left - x).
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + block.width, m_Image.width);
    const int bottom = std::min(y + block.height, m_Image.height);
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row)
        std::memcpy(m_Image.row(row) + size_t(left) * 4, block.at(left - x, row - y),
                    size_t(right - left) * 4);
    // Equal bounds mean that no row is waiting. Otherwise one range grows to cover both changes: 2
    // to 4 and then 10 to 12 (ends not included) make 2 to 12, so the rows between are sent too.
    if (m_DirtyTop == m_DirtyBottom) {
        m_DirtyTop = top;
        m_DirtyBottom = bottom;
    } else {
        m_DirtyTop = std::min(m_DirtyTop, top);
        m_DirtyBottom = std::max(m_DirtyBottom, bottom);
    }
}

void Texture::setImage(Image image) {
    m_Image = std::move(image);
    m_Png.reset();
    m_PixelsDirty = true;
}

uint32_t Texture::glTexture() const {
    if (!detail::gpuReady() || m_Image.empty()) return 0;
    // A name from an earlier context means nothing in this one, so it is dropped without being
    // deleted and everything is sent again.
    if (m_Generation != detail::gpuGeneration()) {
        m_Name = 0;
        m_PixelsDirty = m_SamplingDirty = true;
    }
    if (!m_Name) {
        glGenTextures(1, &m_Name);
        m_Generation = detail::gpuGeneration();
        m_PixelsDirty = m_SamplingDirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A changed size needs new storage, which glTexImage2D gives; glTexSubImage2D can only write
    // inside storage that exists.
    if (m_PixelsDirty || m_UploadedWidth != m_Image.width || m_UploadedHeight != m_Image.height) {
        keepPixels();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Image.width, m_Image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        if (!m_Image.pixels.empty()) uploadRows(m_Image, 0, m_Image.height);
        m_UploadedWidth = m_Image.width;
        m_UploadedHeight = m_Image.height;
        m_PixelsDirty = false;
        m_DirtyTop = m_DirtyBottom = 0;
        // The GPU holds the picture now; the PNG bytes hold it for reading back and a later context.
        if (m_Png) std::vector<uint8_t>().swap(m_Image.pixels);
    } else if (m_DirtyTop < m_DirtyBottom) {
        // The pixels are in memory here: setPixels, which marks the rows, drops the PNG bytes, and
        // without those an upload does not let the pixels go.
        uploadRows(m_Image, m_DirtyTop, m_DirtyBottom);
        m_DirtyTop = m_DirtyBottom = 0;
    }
    if (m_SamplingDirty) {
        // Only level 0 is filled, so the filter must be one that uses no mipmaps; GL's default
        // minifying filter would leave the texture incomplete.
        const GLint filter = m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = m_Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        m_SamplingDirty = false;
    }
    return m_Name;
}

RenderTexture::~RenderTexture() {
    releaseTarget();
}

void RenderTexture::releaseTarget() const {
    // The names are deleted while m_Generation still tells which context made them. The zero left
    // in m_Framebuffer then makes glFramebuffer build the whole target again.
    detail::deleteFramebufferName(m_Framebuffer, m_Generation);
    detail::deleteRenderbufferName(m_Depth, m_Generation);
    detail::deleteFramebufferName(m_MultiFramebuffer, m_Generation);
    detail::deleteRenderbufferName(m_MultiColor, m_Generation);
    detail::deleteRenderbufferName(m_MultiDepth, m_Generation);
    m_Framebuffer = m_Depth = m_MultiFramebuffer = m_MultiColor = m_MultiDepth = 0;
    m_NeedsResolve = false;
    release();
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, int samples) {
    auto target = makeObject<RenderTexture>();
    target->m_Samples = std::clamp(samples, 1, 16);
    target->resize(width, height);
    return target;
}

void RenderTexture::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The same size keeps the target and what is drawn in it; a new size drops both, and new
    // storage is made at the next use.
    if (width == m_Image.width && height == m_Image.height) return;
    // The picture only records the size; the pixels are on the GPU.
    m_Image.width = width;
    m_Image.height = height;
    m_Image.pixels.clear();
    releaseTarget();
}

uint32_t RenderTexture::glTexture() const {
    if (!m_Framebuffer) {
        glFramebuffer();
        // glFramebuffer marks the target as drawn into, but one just made holds no drawing yet, so
        // there is nothing to resolve.
        m_NeedsResolve = false;
    }
    resolve();
    return m_Name;
}

uint32_t RenderTexture::glFramebuffer() const {
    if (!detail::gpuReady()) return 0;
    if (m_Generation != detail::gpuGeneration())
        m_Name = m_Framebuffer = m_Depth = m_MultiFramebuffer = m_MultiColor = m_MultiDepth = 0;
    if (m_Framebuffer) {
        // The caller is about to draw, so the texture counts as out of date until resolve copies
        // the samples over.
        m_NeedsResolve = m_MultiFramebuffer != 0;
        return m_MultiFramebuffer ? m_MultiFramebuffer : m_Framebuffer;
    }
    m_Generation = detail::gpuGeneration();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Image.width, m_Image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    const GLint filter = m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_Image.width, m_Image.height);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // create allows up to 16 samples but the GPU may take fewer: 8 asked with a limit of 4 gives
    // 4. A result of 1 skips the multisampled buffers.
    const int samples = std::min(m_Samples, int(maxSamples));
    if (samples > 1) {
        glGenRenderbuffers(1, &m_MultiColor);
        glBindRenderbuffer(GL_RENDERBUFFER, m_MultiColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, m_Image.width, m_Image.height);
        glGenRenderbuffers(1, &m_MultiDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_MultiDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, m_Image.width,
                                         m_Image.height);
        glGenFramebuffers(1, &m_MultiFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_MultiFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_MultiColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_MultiDepth);
        // When the multisampled framebuffer cannot be used, its parts are dropped and drawing goes
        // straight into the texture's framebuffer, without smooth edges.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            detail::deleteFramebufferName(m_MultiFramebuffer, m_Generation);
            detail::deleteRenderbufferName(m_MultiColor, m_Generation);
            detail::deleteRenderbufferName(m_MultiDepth, m_Generation);
            m_MultiFramebuffer = m_MultiColor = m_MultiDepth = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    m_PixelsDirty = m_SamplingDirty = false;
    m_NeedsResolve = m_MultiFramebuffer != 0;
    return m_MultiFramebuffer ? m_MultiFramebuffer : m_Framebuffer;
}

void RenderTexture::resolve() const {
    if (!m_NeedsResolve || !m_MultiFramebuffer || !detail::gpuReady()) return;
    // With the mark cleared, further reads cost no copy until glFramebuffer is asked for again.
    m_NeedsResolve = false;
    GLint read = 0, draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor test clips a blit too; left on, it could let only part of the picture through.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_MultiFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
    // GL wants equal rectangles when it resolves samples. Only colour is copied; depth stays in
    // the multisampled buffer.
    glBlitFramebuffer(0, 0, m_Image.width, m_Image.height, 0, 0, m_Image.width, m_Image.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(draw));
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

uint32_t RenderTexture::glResolvedFramebuffer() const {
    // Called for its effects: it makes the target when there is none and resolves what was drawn.
    glTexture();
    return m_Framebuffer;
}

Image RenderTexture::readPixels() const {
    if (!detail::gpuReady()) return {};
    if (!m_Framebuffer) glFramebuffer();
    resolve();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // glReadPixels cannot read a multisampled framebuffer, so the pixels come from the resolved
    // one.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    Image image = readFramebuffer(0, 0, m_Image.width, m_Image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

// x and y count from the bottom left, as in GL, while the returned rows start at the top, hence
// the flip.
Image readFramebuffer(int x, int y, int width, int height) {
    if (!detail::gpuReady() || width <= 0 || height <= 0) return {};
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.flipRows();
    return image;
}

}  // namespace Braxo
