// SPDX-License-Identifier: MIT
// Row-by-row PNG decoding with an area-averaging shrink, and the whole-picture fallback.
#include "widgets/boundedpicture.h"

#include <QFile>
#include <QImageReader>

#include <cmath>
#include <csetjmp>
#include <memory>
#include <vector>

#ifdef KORVANTA_HAVE_LIBPNG
#include <png.h>
#endif

namespace {

// A picture that already fits, or a bound with a negative side, gives the full size back
// unchanged, so a caller can compare result and input to learn whether any shrinking is due.
QSize fitted(const QSize &full, const QSize &bound)
{
    if (!bound.isValid() || (full.width() <= bound.width() && full.height() <= bound.height()))
        return full;
    // Integer scaling truncates: 10000 x 10 into 100 x 100 would give 100 x 0. Raising the sides
    // to at least 1 keeps the target from being empty, and spans() divides by these sides.
    return full.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

BoundedPicture decodeWhole(const QString &path, const QSize &bound)
{
    QImageReader reader(path);
    BoundedPicture out;
    QImage image = reader.read();
    if (image.isNull())
        return out;
    // Taken before the scaling below, which replaces the image and with it the original
    // dimensions.
    out.fullSize = image.size();
    const QSize size = fitted(image.size(), bound);
    if (size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Deeper formats come down to 8 bits per channel, as the header promises; alpha is kept only
    // where the format has it.
    if (image.depth() > 32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    out.image = std::move(image);
    return out;
}

#ifdef KORVANTA_HAVE_LIBPNG

// Source pixels that make up one target pixel along one axis, with their
// share of it (area averaging: shares sum to the scale factor).
struct Span {
    // Index of the first source pixel; share[k] belongs to source pixel first + k.
    int first = 0;
    std::vector<float> share;
};

// Cuts the source axis into equal stretches of from / to pixels. For 5 to 2 the scale is 2.5:
// target 0 starts at pixel 0 with shares 1, 1, 0.5, and target 1 starts at pixel 2 with shares
// 0.5, 1, 1. Pixel 2 is split between both.
std::vector<Span> spans(int from, int to)
{
    std::vector<Span> out(static_cast<size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int t = 0; t < to; ++t) {
        const double lo = t * scale, hi = (t + 1) * scale;
        Span &s = out[static_cast<size_t>(t)];
        s.first = static_cast<int>(std::floor(lo));
        // The test against from keeps a rounding error in hi from adding a pixel past the end of
        // the source.
        for (int i = s.first; i < from && i < hi; ++i)
            s.share.push_back(static_cast<float>(std::min<double>(i + 1, hi) - std::max<double>(i, lo)));
    }
    return out;
}

// Everything the decoding allocates lives here, outside the frame that
// libpng may jump back to.
struct RowShrinker {
    QImage image;
    std::vector<png_byte> row;         // one source row, RGBA 8 bits
    std::vector<float> across;         // that row shrunk across, premultiplied RGBA
    std::vector<float> pending;        // target row being summed
    std::vector<Span> columns;
    std::vector<Span> rows;
};

void readFromDevice(png_structp png, png_bytep data, png_size_t length)
{
    // png_error does not return: it jumps back to the setjmp in decodePng, which then reports
    // failure.
    auto *file = static_cast<QFile *>(png_get_io_ptr(png));
    if (file->read(reinterpret_cast<char *>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "short read");
}

// Returns false when the file is not a PNG this path handles (the caller
// falls back to decoding it whole).
bool decodePng(QFile &file, const QSize &bound, BoundedPicture &out)
{
    png_byte signature[8];
    // Peeking leaves the file position at 0, so libpng still reads the signature itself.
    if (file.peek(reinterpret_cast<char *>(signature), 8) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return false;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // Set before setjmp and not changed after it, so the pointer is still good for the delete
    // below when libpng jumps back.
    auto *work = new RowShrinker;
    // Volatile: it must keep its value across a jump back from libpng.
    volatile bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &file, readFromDevice);
        png_read_info(png, info);
        const int w = static_cast<int>(png_get_image_width(png, info));
        const int h = static_cast<int>(png_get_image_height(png, info));
        // Interlaced files deliver their rows in several passes, so a target row could not be
        // finished in one run from top to bottom.
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && w > 0 && h > 0) {
            // Palette, grey, 16-bit and alpha-less pictures all become 8-bit RGBA here. The row
            // buffer of w * 4 bytes and the fixed steps of 4 below depend on it.
            png_set_expand(png);
            png_set_scale_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_read_update_info(png, info);

            const QSize size = fitted(QSize(w, h), bound);
            const int tw = size.width(), th = size.height();
            work->image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            work->row.resize(static_cast<size_t>(w) * 4);
            work->across.assign(static_cast<size_t>(tw) * 4, 0.f);
            work->pending.assign(static_cast<size_t>(tw) * 4, 0.f);
            work->columns = spans(w, tw);
            work->rows = spans(h, th);
            // Source pixels per target pixel, the sum of all share products: 4000 x 1000 shrunk to
            // 1000 x 250 gives 4 * 4 = 16.
            const float area = static_cast<float>(static_cast<double>(w) / tw * h / th);

            int target = 0;
            for (int y = 0; y < h && !work->image.isNull(); ++y) {
                png_read_row(png, work->row.data(), nullptr);
                for (int t = 0; t < tw; ++t) {
                    const Span &c = work->columns[static_cast<size_t>(t)];
                    float acc[4] = {0, 0, 0, 0};
                    for (size_t k = 0; k < c.share.size(); ++k) {
                        const png_byte *p = &work->row[(static_cast<size_t>(c.first) + k) * 4];
                        // Colour is weighted by alpha, so fully transparent pixels do not tint
                        // their neighbours.
                        const float a = p[3] * c.share[k];
                        acc[0] += p[0] * a;
                        acc[1] += p[1] * a;
                        acc[2] += p[2] * a;
                        acc[3] += a;
                    }
                    for (int ch = 0; ch < 4; ++ch)
                        work->across[static_cast<size_t>(t) * 4 + static_cast<size_t>(ch)] = acc[ch];
                }
                // This source row's share of the target rows it overlaps (at most two).
                while (target < th) {
                    const Span &r = work->rows[static_cast<size_t>(target)];
                    // With 5 rows shrunk to 2, row 2 ends target 0 with share 0.5, then the loop
                    // goes round again and the same row opens target 1 with its other 0.5.
                    const int k = y - r.first;
                    if (k < 0 || k >= static_cast<int>(r.share.size()))
                        break;
                    const float share = r.share[static_cast<size_t>(k)];
                    for (size_t i = 0; i < work->pending.size(); ++i)
                        work->pending[i] += work->across[i] * share;
                    if (k + 1 < static_cast<int>(r.share.size()))
                        break;
                    auto *line = reinterpret_cast<QRgb *>(work->image.scanLine(target));
                    for (int t = 0; t < tw; ++t) {
                        const float *s = &work->pending[static_cast<size_t>(t) * 4];
                        const float a = s[3] / area;
                        // Four opaque pixels of value 200 sum to 200 * 255 * 4 = 204000; divided
                        // by 255 * 4 that is 200 again. At alpha 128 the result is about 100,
                        // already premultiplied as the image format wants.
                        const float unit = 255.f * area;   // colour sums carry alpha 0..255
                        auto channel = [](float v) { return static_cast<int>(qBound(0.f, v + 0.5f, 255.f)); };
                        line[t] = qRgba(channel(s[0] / unit), channel(s[1] / unit), channel(s[2] / unit), channel(a));
                    }
                    std::fill(work->pending.begin(), work->pending.end(), 0.f);
                    ++target;
                }
            }
            // An error here still jumps out before out is touched, so a picture is handed over
            // only once the file has been read to its end.
            png_read_end(png, nullptr);
            out.fullSize = QSize(w, h);
            out.image = std::move(work->image);
            ok = !out.image.isNull();
        }
    }
    // Reached on success, on refusal and after a jump alike, so the cleanup stands in one place.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    delete work;
    return ok;
}

#endif

} // namespace

BoundedPicture decodeBounded(const QString &path, const QSize &bound)
{
#ifdef KORVANTA_HAVE_LIBPNG
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        BoundedPicture out;
        // A size the reader cannot tell is invalid and leads to decodeWhole, as do a failed open
        // and a false from decodePng; the half-filled out is then dropped.
        const QSize probe = QImageReader(path).size();
        // Worth it only when the picture is shrunk.
        if (probe.isValid() && fitted(probe, bound) != probe && decodePng(file, bound, out))
            return out;
    }
#endif
    return decodeWhole(path, bound);
}
