#pragma once
// The program's icon: a small blue text-mode screen holding a framed box of
// white text. Its one design is packaging/'s SVG; the build renders it at
// each of the icon theme's fixed sizes, and the window's icon is those of
// them at 16, 32 and 48 pixels, kept as a resource.

#include <QIcon>

namespace tilvern {

QIcon tilvern_icon();

} // namespace tilvern
