#pragma once

#include <string>

#include "protocol/time/text_compare.h"
#include "ui/controls.h"

namespace krv {

// A label's text is written only when the new text differs, ignoring case.
inline void WriteLabelText(ui::Label& label, const std::string& text) {
  if (!EqualsIgnoringCase(label.Text(), text)) label.SetText(text);
}

// A step label steps up for a press in its upper half: above half its height.
inline bool InUpperHalf(const ui::Control& label, int y) { return y < label.Height() / 2; }

}  // namespace krv
