#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/widget.h"

namespace dawnforge {

class Label;

// A one-line text input. A click gives it the keyboard (UiSystem's focus); what the player
// types reaches it through UiSystem::TypeText and UiSystem::Backspace, which the desktop
// front end feeds from the window's text events and tests and scenarios call directly.
// Control characters are dropped and the text stops at `maxLength` characters.
class TextField : public Panel {
  public:
    size_t maxLength = 64;     // characters (UTF-8 code points), not bytes
    std::string placeholder;   // shown, dimmed, while the text is empty
    Label* display = nullptr;  // the child that shows the text; made by ui::AddTextField

    TextField();
    void Awake() override;
    void OnDisable() override;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // Appends what fits; false when nothing could be added.
    bool Insert(std::string_view utf8);
    // Removes the last character; false when there was none.
    bool Backspace();
    bool focused() const;

  private:
    void OnClick();
    void Refresh();

    std::string text_;
};

// Counts UTF-8 code points (continuation bytes are not counted).
size_t Utf8Length(std::string_view s);

}  // namespace dawnforge
