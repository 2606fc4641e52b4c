/*
 * Boils a draw list down to one 64-bit number, so frames can be compared without keeping the
 * earlier list. Fingerprint goes through the commands in order and feeds the Hasher first the
 * fields common to all kinds, then those of the command's own kind. A new field that changes the
 * picture must be fed here too, or a change in it alone goes unnoticed. Values go in as raw bytes,
 * so the number depends on the platform's byte order and type sizes.
 */
#include "platform/ui/ui_draw_list.h"

#include <cstring>

namespace dawnforge {

namespace {

// FNV-1a, fed field by field (never whole structs: their padding is not ours to read).
class Hasher {
  public:
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            // Unsigned overflow wraps modulo 2^64, and the hash counts on that.
            h_ *= 1099511628211ull;
        }
    }
    // For plain scalars only: a struct would bring in its padding, and a string_view its pointer
    // instead of its text.
    template <class T>
    void Value(T v) {
        Bytes(&v, sizeof v);
    }
    void Float(float f) {
        if (f == 0.0f) f = 0.0f;  // -0 and 0 draw alike
        Value(f);
    }
    // The length goes first, so it is clear where the text ends and the next field begins.
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Rect(const UiRect& r) {
        Float(r.x);
        Float(r.y);
        Float(r.w);
        Float(r.h);
    }
    void Color(const UiColor& c) {
        Float(c.r);
        Float(c.g);
        Float(c.b);
        Float(c.a);
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

uint64_t Fingerprint(const UiDrawList& list) {
    Hasher h;
    h.Value(list.commands.size());
    for (const DrawCommand& c : list.commands) {
        h.Value(static_cast<int>(c.kind));
        h.Rect(c.rect);
        h.Color(c.color);
        h.Float(c.rotation);
        // How a picture is cut and turned, whatever made it.
        h.Float(c.fill);
        h.Value(static_cast<int>(c.fill_direction));
        h.Value(c.flip_x);
        h.Value(c.flip_y);
        h.Value(c.preserve_aspect);
        switch (c.kind) {
            case DrawKind::kRect:
                h.Value(c.gradient);
                // The second colour counts only while the gradient is on, so a leftover value in
                // an unused field does not change the number. The outline colour below works the
                // same way.
                if (c.gradient) h.Color(c.gradient_bottom);
                h.Color(c.border);
                h.Float(c.border_width);
                h.Float(c.radius);
                break;
            case DrawKind::kSprite:
                h.Text(c.sprite);
                break;
            case DrawKind::kText:
                h.Text(c.text);
                h.Value(c.font_size);
                h.Value(c.bold);
                h.Value(c.font);
                h.Value(static_cast<int>(c.align));
                h.Value(c.wrap);
                h.Value(c.outline);
                if (c.outline) h.Color(c.outline_color);
                break;
            case DrawKind::kFigure:
                h.Value(static_cast<int>(c.figure.kind));
                h.Value(c.figure.index);
                h.Value(c.figure.rank);
                h.Value(c.figure.weapon);
                h.Float(c.pose.walk);
                h.Float(c.pose.attack);
                h.Float(c.pose.hit);
                h.Float(c.pose.death);
                break;
            // The kind and rect fed above already say all there is about a clip.
            case DrawKind::kClipPush:
            case DrawKind::kClipPop:
                break;
        }
    }
    return h.value();
}

}  // namespace dawnforge
