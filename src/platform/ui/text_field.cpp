/*
 * Keeps an input field's text as UTF-8 and filters what goes in. SetText and direct calls to
 * Insert follow the same rules, and each change ends in Refresh, which copies the text or the
 * placeholder to the display label. Focus is not stored here: UiSystem holds the one focused
 * field, and clicking and disabling go through it.
 */
#include "platform/ui/text_field.h"

#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

namespace {

bool Continuation(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

// The length of the UTF-8 sequence that starts with `c`; 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xe0) == 0xc0) return 2;
    if ((c & 0xf0) == 0xe0) return 3;
    if ((c & 0xf8) == 0xf0) return 4;
    return 0;
}

}  // namespace

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += Continuation(c) ? 0 : 1;
    return n;
}

TextField::TextField() {
    OnMessage<&TextField::OnClick>("OnClick");
    style = Style::kInset;
}

void TextField::Awake() {
    Panel::Awake();
    raycastTarget = true;
    Refresh();
}

void TextField::OnDisable() {
    UiSystem& ui = engine().GetSystem<UiSystem>();
    // Only the holder gives up the focus, so disabling one field does not take the keyboard from
    // another.
    if (ui.focusedField() == this) ui.Focus(nullptr);
}

void TextField::OnClick() {
    if (enabled()) engine().GetSystem<UiSystem>().Focus(this);
}

bool TextField::focused() const {
    return engine().GetSystem<UiSystem>().focusedField() == this;
}

void TextField::SetText(std::string_view text) {
    text_.clear();
    Insert(text);
    // Insert refreshes only when it added something; this covers a text that ends up empty.
    Refresh();
}

bool TextField::Insert(std::string_view utf8) {
    size_t length = Utf8Length(text_);
    bool added = false;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const size_t n = SequenceLength(c);
        // Broken sequences are skipped byte by byte; a field never holds invalid UTF-8.
        bool whole = n != 0 && i + n <= utf8.size();
        for (size_t k = 1; whole && k < n; ++k) {
            whole = Continuation(static_cast<unsigned char>(utf8[i + k]));
        }
        if (!whole) {
            // One byte, not n: in 0xe2 0x41 the lead byte is dropped and the 'A' after it is still
            // read.
            ++i;
            continue;
        }
        const bool control = n == 1 && (c < 0x20 || c == 0x7f);
        if (!control) {
            if (length >= maxLength) break;
            text_.append(utf8.substr(i, n));
            ++length;
            added = true;
        }
        i += n;
    }
    if (added) Refresh();
    return added;
}

bool TextField::Backspace() {
    if (text_.empty()) return false;
    // For 0x61 0xc3 0xa9, end goes from 2 back to 1, the lead byte, and the erase leaves 0x61. The
    // check above keeps size() - 1 from wrapping.
    size_t end = text_.size() - 1;
    while (end > 0 && Continuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
    Refresh();
    return true;
}

void TextField::Refresh() {
    if (display == nullptr) return;
    display->SetText(text_.empty() ? placeholder : text_);
    display->color = text_.empty() ? ui_palette::kTextSecondary : ui_palette::kText;
}

}  // namespace dawnforge
