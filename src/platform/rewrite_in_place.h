#pragma once

#include <string_view>

#include "platform/files.h"

namespace krv::platform {

// Writes the bytes into the file itself, which so keeps all it is besides its
// text. A synced copy of the old text is made first at `copy` (made new,
// readable by this user alone); it goes once the new text is synced, or once
// the old text is back after a failure. Where the folder takes no copy, the
// bytes go over the old ones in one write, cut to length and synced.
ReplaceResult RewriteInPlace(const Path& file, const Path& copy, std::string_view bytes, const ReplaceWatch& watch);

}  // namespace krv::platform
