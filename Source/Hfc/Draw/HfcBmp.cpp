/*
 * Loads, keeps and writes images of four bytes a pixel, and builds bitmap fonts from them. PNG
 * data comes from a bundle resource, from a file read whole into memory, or from a memory block,
 * and always passes through DecodePng. DecodePng drives libpng with a memory reader and an error
 * handler that keeps the reason and jumps back. It has libpng expand the image to blue, green,
 * red, alpha bytes and writes them straight into the locked pixels of a CHfcBmp. EncodePng swaps
 * the first and third byte back to red-first order as it writes. Create and Destroy own the pixel
 * block, while LockPixels and UnlockPixels only keep a count.
 */
#include "Hfc/Draw/HfcBmp.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Hfc/Base/HfcBundle.h"
#include "Hfc/Base/HfcUtil.h"

namespace {

// Bigger than any block libpng needs for an image of at most kMaxImageSide a side (its rows, zlib's
// window, a chunk's data).
constexpr png_alloc_size_t kMaxPngChunkBytes = 8u << 20;

// A read position over a block of memory; sized tells PngRead whether size bounds the reads.
struct PngSource {
    const unsigned char* data;
    size_t pos;
    size_t size;
    bool sized;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Written as length > size - pos rather than pos + length > size, so a huge length cannot wrap
    // the sum: size 100, pos 90, length 16 gives 16 > 10 and an error. png_error does not return,
    // so the copy never runs for a refused read.
    if (src->sized && (src->pos > src->size || length > src->size - src->pos))
        png_error(png, "read past the end");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

// libpng's own handlers print and, without a jump buffer, abort: ours keep the reason and jump back.
void PngError(png_structp png, png_const_charp message) {
    // The reason buffer is the error pointer given at png_create_read_struct_2. The write path
    // passes null, so nothing is kept for it; 128 is the size every caller must provide.
    if (char* reason = static_cast<char*>(png_get_error_ptr(png)))
        std::snprintf(reason, 128, "%s", message != nullptr ? message : "damaged image");
    // Control goes back to the setjmp in DecodePng or EncodePng, which frees what it took and
    // returns false.
    png_longjmp(png, 1);
}

// Warnings are dropped.
void PngWarning(png_structp, png_const_charp) {}

// libpng's own memory: a chunk's length is the file's word, and a damaged one of gigabytes was
// allocated before the read found the file too short. No block it needs for an image of ours comes
// near this (the pixels are ours).
png_voidp PngMalloc(png_structp, png_alloc_size_t size) {
    // A null for a larger block makes libpng raise its out-of-memory error through PngError
    // instead of allocating.
    return size <= kMaxPngChunkBytes ? std::malloc(size) : nullptr;
}

void PngFree(png_structp, png_voidp block) {
    std::free(block);
}

// Plain C types only between setjmp and the jump: nothing here has a destructor.
// reason: 128 bytes for why it failed.
bool DecodePng(CHfcBmp* bmp, PngSource* source, char* reason) {
    // Empty when decoding succeeds, or when it fails before libpng has a struct.
    reason[0] = 0;
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, reason, PngError, PngWarning, nullptr,
                                               PngMalloc, PngFree);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Volatile, so the cleanup branch after a longjmp sees the values set after setjmp; rows and
    // locked let it undo exactly what was done.
    png_bytep* volatile rows = nullptr;
    volatile bool locked = false;
    if (setjmp(png_jmpbuf(png))) {
        std::free(rows);
        if (locked) bmp->UnlockPixels();
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, source, PngRead);
    // Chunks we do not use are skipped, not kept.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    // Chunk allocations are capped at the same limit as PngMalloc.
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
    // Refused by its header, before any pixel memory is taken.
    if (width > static_cast<png_uint_32>(CHfcBmp::kMaxImageSide) ||
        height > static_cast<png_uint_32>(CHfcBmp::kMaxImageSide)) {
        // Built locally because PngError copies the message into reason before the jump.
        char tooLarge[128];
        std::snprintf(tooLarge, sizeof tooLarge, "the image is %u x %u pixels, more than %d a side",
                      static_cast<unsigned>(width), static_cast<unsigned>(height), CHfcBmp::kMaxImageSide);
        png_error(png, tooLarge);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (bitDepth > 8) png_set_strip_16(png);
    // Grey with alpha too: otherwise two bytes a pixel would land in four-byte pixels.
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Images without alpha get an opaque fourth byte. For example, an RGB pixel (10, 20, 30) ends
    // as bytes 30, 20, 10, 255 once png_set_bgr applies.
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    // png_read_image then runs every interlace pass over the same rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After png_read_update_info the row size counts all the transforms, and any size other than
    // four bytes a pixel would overrun the bitmap's rows. For example, width 100 must give 400.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unexpected row size");
    if (!bmp->Create(static_cast<int>(width), static_cast<int>(height))) png_error(png, "no memory");
    uint8_t* pixels = bmp->LockPixels();
    if (pixels == nullptr) png_error(png, "no pixels");
    // Set only after a successful lock, so the jump branch unlocks only what was locked.
    locked = true;
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    if (rows == nullptr) png_error(png, "no memory");
    // Each row pointer aims into the bitmap at GetRowBytes spacing, so libpng decodes in place
    // with no copy.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + static_cast<size_t>(y) * bmp->GetRowBytes();
    png_read_image(png, rows);
    // Reads the chunks after the image data as well, so a damaged tail still fails the load.
    png_read_end(png, nullptr);
    std::free(rows);
    rows = nullptr;
    bmp->UnlockPixels();
    locked = false;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct PngSink {
    FILE* file;
};

bool EncodePng(const CHfcBmp* bmp, FILE* file) {
    // No error pointer: a failed write returns false with no reason kept.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_bytep volatile row = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        std::free(row);
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // Writes through stdio to the caller's open file; HfcWritePng closes it.
    png_init_io(png, file);
    const int w = bmp->GetWidth(), h = bmp->GetHeight();
    // Always 8-bit RGBA, not interlaced.
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    row = static_cast<png_bytep>(std::malloc(static_cast<size_t>(w) * 4));
    if (row == nullptr) png_error(png, "no memory");
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = bmp->Pixels() + static_cast<size_t>(y) * bmp->GetRowBytes();
        for (int x = 0; x < w; ++x) {
            // Pixels are kept blue, green, red, alpha (the order png_set_bgr gives on reading).
            // Bytes 0 and 2 swap to give PNG's red-first order; alpha stays.
            row[x * 4 + 0] = src[x * 4 + 2];
            row[x * 4 + 1] = src[x * 4 + 1];
            row[x * 4 + 2] = src[x * 4 + 0];
            row[x * 4 + 3] = src[x * 4 + 3];
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    std::free(row);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

CHfcBmp::CHfcBmp() = default;

CHfcBmp::~CHfcBmp() {
    // Qualified, so the destructor runs this class's Destroy.
    CHfcBmp::Destroy();
}

bool CHfcBmp::Create(int width, int height) {
    // Old pixels go first, so a failed Create leaves the bitmap empty.
    Destroy();
    if (width <= 0 || height <= 0) return false;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
    // The division catches a product that wrapped size_t, and sides over 1 << 20 are refused. For
    // example, 1000 x 500 gives 2,000,000 bytes and passes.
    if (bytes / 4u / static_cast<size_t>(width) != static_cast<size_t>(height) || width > (1 << 20) ||
        height > (1 << 20)) {
        return false;
    }
    // calloc, so a new bitmap starts all zero: transparent black.
    m_pPixels = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (m_pPixels == nullptr) return false;
    m_iWidth = width;
    m_iHeight = height;
    return true;
}

// Loading by number empties the bitmap and fails.
bool CHfcBmp::Load(int) {
    Destroy();
    return false;
}

bool CHfcBmp::Load(const char* name) {
    Destroy();
    return LoadPNG(name, nullptr, 0);
}

bool CHfcBmp::LoadPNG(int id) {
    return Load(id);
}

bool CHfcBmp::LoadPNG(const char* name, unsigned char*, unsigned long) {
    Destroy();
    if (name == nullptr) return false;
    char fileName[256];
    // %.251s keeps the name, ".png" and the terminator within the 256 bytes: 251 + 4 + 1.
    std::snprintf(fileName, sizeof fileName, "%.251s.png", name);
    HfcBundleRef bundle = HfcMacGetBundle();
    // The bundle from HfcMacGetBundle is searched when there is one, else the main bundle; only
    // the former is passed to HfcBundleRelease.
    HfcBundleRef lookIn = bundle != nullptr ? bundle : HfcMainBundle();
    std::string path;
    const unsigned char* data = nullptr;
    size_t size = 0;
    const bool found = HfcBundleFindResource(lookIn, fileName, &path, &data, &size);
    HfcBundleRelease(bundle);
    if (!found) return false;
    // A resource that is a file is read from its path; otherwise the bundle handed over its bytes
    // in memory.
    if (!path.empty()) return LoadPNGFromFile(path.c_str(), nullptr, 0);
    return LoadPNGFromMemory(data, size);
}

bool CHfcBmp::LoadPNGFromMemory(const unsigned char* data) {
    if (data == nullptr) return false;
    Destroy();
    PngSource source{data, 0, 0, false};
    // Any failure reason lands in m_loadError, which DecodePng empties first.
    return DecodePng(this, &source, m_loadError);
}

bool CHfcBmp::LoadPNGFromMemory(const unsigned char* data, size_t size) {
    if (data == nullptr) return false;
    Destroy();
    PngSource source{data, 0, size, true};
    return DecodePng(this, &source, m_loadError);
}

bool CHfcBmp::LoadPNGFromFile(const char* path, unsigned char* buffer, unsigned long bufferSize) {
    unsigned long long fileSize = 0;
    if (path == nullptr || !CHfcFile::GetFileSize(path, &fileSize)) return false;
    // Files over 2 GiB are refused before any buffer is sized.
    if (fileSize > (1ull << 31)) return false;
    std::vector<unsigned char> own;
    unsigned char* target = buffer;
    // The caller's buffer is used when it is large enough; otherwise an owned vector of exactly
    // the file's size, and a failed allocation returns false.
    if (buffer == nullptr || bufferSize < fileSize) {
        try {
            own.resize(static_cast<size_t>(fileSize));
        } catch (...) {
            return false;
        }
        target = own.data();
    }
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    // An empty file skips fread and ends as a failed load.
    const size_t got = fileSize == 0 ? 0 : std::fread(target, 1, static_cast<size_t>(fileSize), file);
    std::fclose(file);
    if (got != fileSize) return false;
    // Decoded while own is still alive, since target may point into it.
    return LoadPNGFromMemory(target, static_cast<size_t>(fileSize));
}

bool CHfcBmp::Destroy() {
    std::free(m_pPixels);
    m_pPixels = nullptr;
    m_iWidth = 0;
    m_iHeight = 0;
    // Destroy also drops any outstanding locks.
    m_iLockCount = 0;
    return true;
}

bool CHfcBmp::Resize(int width, int height) {
    Destroy();
    // Contents are not kept: the resized bitmap is all zero.
    return Create(width, height);
}

uint8_t* CHfcBmp::LockPixels() {
    if (m_pPixels == nullptr) return nullptr;
    ++m_iLockCount;
    return m_pPixels;
}

void CHfcBmp::UnlockPixels() {
    // Extra unlocks are ignored, so the count never drops below zero.
    if (m_iLockCount <= 0) return;
    --m_iLockCount;
}

void CHfcBmp::FilterColor(uint32_t colour, CHfcBmp* source, int x, int y) {
    if (source == nullptr || m_pPixels == nullptr || source->m_pPixels == nullptr) return;
    // Byte n of colour scales byte n of each pixel.
    const uint32_t mul[4] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, colour >> 24};
    uint8_t* dst = LockPixels();
    const uint8_t* src = source->LockPixels();
    for (int j = 0; j < m_iHeight; ++j) {
        uint8_t* d = dst + static_cast<size_t>(j) * GetRowBytes();
        // (x, y) is where this bitmap's top left falls in source; pixels outside source become
        // zero.
        const int sy = y + j;
        for (int i = 0; i < m_iWidth; ++i) {
            const int sx = x + i;
            if (sy < 0 || sy >= source->m_iHeight || sx < 0 || sx >= source->m_iWidth) {
                std::memset(d + i * 4, 0, 4);
                continue;
            }
            const uint8_t* s = src + static_cast<size_t>(sy) * source->GetRowBytes() + sx * 4;
            // The product shifted by 8 divides by 256, so a factor of 255 gives slightly less than
            // the source: 200 * 255 >> 8 = 199.
            for (int c = 0; c < 4; ++c) d[i * 4 + c] = static_cast<uint8_t>((s[c] * mul[c]) >> 8);
        }
    }
    source->UnlockPixels();
    UnlockPixels();
}

uint32_t CHfcBmp::GetPixel(int x, int y) const {
    if (m_pPixels == nullptr || x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight) return 0;
    const uint8_t* p = m_pPixels + static_cast<size_t>(y) * GetRowBytes() + x * 4;
    // Byte 0 goes lowest, so kept bytes blue, green, red, alpha read as 0xAARRGGBB.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The inverse of GetPixel: 0x80FF0000 stores 0x00, 0x00, 0xFF, 0x80, which is red at about half
// alpha.
void CHfcBmp::SetPixel(int x, int y, uint32_t argb) {
    if (m_pPixels == nullptr || x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight) return;
    uint8_t* p = m_pPixels + static_cast<size_t>(y) * GetRowBytes() + x * 4;
    p[0] = argb & 0xFF;
    p[1] = (argb >> 8) & 0xFF;
    p[2] = (argb >> 16) & 0xFF;
    p[3] = argb >> 24;
}

int HfcGetBmpTextWidth(tagHfcBmpFontInfo* font, const char* text) {
    if (font == nullptr || text == nullptr) return 0;
    int width = 0;
    // The offset of 128 maps signed chars -128..127 to 0..255; for example, 'A' (65) reads
    // widths[193].
    for (const char* c = text; *c != '\0'; ++c) width += font->widths[static_cast<signed char>(*c) + 128];
    return width;
}

bool HfcLoadBmpFont(const char* name, tagHfcBmpFontInfo* font) {
    if (font == nullptr) return false;
    const HfcFontMetrics* metrics = HfcFindFontMetrics(name);
    if (metrics == nullptr) return false;
    // On success the font owns this bitmap until HfcFreeBmpFont deletes it.
    auto* bmp = new CHfcBmp;
    if (!bmp->LoadPNG(name, nullptr, 0)) {
        delete bmp;
        return false;
    }
    font->bitmap = bmp;
    std::memcpy(font->widths, metrics->widths, sizeof font->widths);
    font->height = metrics->cellHeight;
    font->textHeight = metrics->textHeight;
    return true;
}

void HfcFreeBmpFont(tagHfcBmpFontInfo* font) {
    if (font == nullptr) return;
    delete font->bitmap;
    // Nulled, so a second call deletes null, which does nothing.
    font->bitmap = nullptr;
}

bool HfcWritePng(const CHfcBmp* bmp, const char* path) {
    if (bmp == nullptr || path == nullptr || bmp->Pixels() == nullptr) return false;
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool ok = EncodePng(bmp, file);
    // fclose is checked too, since buffered data is written out then; either failure gives false.
    return std::fclose(file) == 0 && ok;
}
