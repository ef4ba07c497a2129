#pragma once
// The program's icon, drawn here rather than shipped: a small blue text-mode
// screen holding a framed box of white text.

#include <QIcon>
#include <QPixmap>

namespace tilvern {

QPixmap tilvern_icon_pixmap(); // 32 x 32
QIcon tilvern_icon();

} // namespace tilvern
